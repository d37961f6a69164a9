#include "backoffice/ui/table_grid_screen.h"

#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "register/order_entry/ui/tables/tile_board.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/combos.h"
#include "widgets/look/colours.h"
#include "widgets/office/form_card.h"
#include "widgets/office/settings_page.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int mostColumns = 10;
constexpr int nameLength = 12;
constexpr int panelWidth = 300;
constexpr int cellFontSize = 8;

/// 1 to `most`, and a stored value beyond that as an entry of its own, so that it is saved back unchanged.
void fillNumbers(QComboBox* list, int most, int stored)
{
    std::vector<ComboEntry> entries;
    for (int number = 1; number <= std::max(most, stored); ++number)
        if (number <= most || number == stored)
            entries.push_back({number, QString::number(number)});
    fillCombo(list, entries);
}

/// At least the usual width, and wider where larger type needs it, so that no caption is cut.
void fitPanel(QWidget* card)
{
    card->setMinimumWidth(panelWidth);
    card->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
}

} // namespace

TableGridScreen::TableGridScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmSettTische", services.texts.GetLangText(Text::TableGridStatus), parent), services(services),
      ComboTischmenge(named<QComboBox>("ComboTischmenge")), ComboCols(named<QComboBox>("ComboCols")),
      txtTischeRows(makeNumberBox("txtTischeRows")), txtTischName(makeEntryBox("txtTischName", nameLength)),
      cmdTischAktBediener(makeColourKey("cmdTischAktBediener")),
      cmdTischAndereBediener(makeColourKey("cmdTischAndereBediener")), cmdTischFree(makeColourKey("cmdTischFree")),
      frmTischOrder(new TileBoard("frmTischOrder", "lblSTische", this))
{
    page = new SettingsPage(services.settings);
    addPageSaveKey("cmdTischSettSave");

    auto* left = new QVBoxLayout;
    left->addWidget(makeSettings());
    left->addWidget(makeMarking());
    left->addStretch();
    auto* both = new QWidget;
    auto* columns = new QHBoxLayout(both);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(body()->spacing());
    columns->addLayout(left);
    columns->addWidget(frmTischOrder, 1);
    page->setContent(both);
    page->onFill([this] { fill(); });
    page->onSave([this] { return save(); });
    page->alsoChanged([this] { return hasTypedChanges(); });
    addPage(page);

    connect(ComboTischmenge, &QComboBox::activated, this, [this] { gridChanged(); });
    connect(ComboCols, &QComboBox::activated, this, [this] { gridChanged(); });
    connect(frmTischOrder, &TileBoard::tileClicked, this, [this](int index) { selectTable(index + 1); });
    // The cell shows the name as it is typed.
    connect(txtTischName, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (selected != 0 && selected <= frmTischOrder->count())
            frmTischOrder->tile(int(selected) - 1)->setText(captionOf(selected, name));
    });
    connect(cmdTischAktBediener, &TouchButton::clicked, this,
            [this] { chooseColour(cmdTischAktBediener, colours.own); });
    connect(cmdTischAndereBediener, &TouchButton::clicked, this,
            [this] { chooseColour(cmdTischAndereBediener, colours.other); });
    connect(cmdTischFree, &TouchButton::clicked, this, [this] { chooseColour(cmdTischFree, colours.free); });
    TranslateForm(this, services.texts);
    page->binding.bind(ComboTischmenge, setting::TischMenge, SettingForm::Choice);
    page->binding.bind(ComboCols, setting::TischCols, SettingForm::Choice);
    page->binding.bind(txtTischeRows, setting::TischRows, SettingForm::Number);
}

QWidget* TableGridScreen::makeSettings()
{
    auto* card = new FormCard("frameTische", " Tische - Einstellungen ");
    fitPanel(card);
    card->addField("Anzahl von Tische:", ComboTischmenge);
    // The limit is the list's own, and the status line says it.
    QLabel* lblTischError = makeLabel("lblTischError", QString("maximal %1 Tische").arg(mostNumberedTables));
    lblTischError->hide();
    card->addRow(lblTischError);
    card->addRow(makeHeading("lblPlatzierung", "Platzierung:"));
    card->addField("Spaltenzahl:", ComboCols);
    card->addField("Zeilenzahl:", txtTischeRows);
    txtTischeRows->setReadOnly(true);
    txtTischeRows->setFocusPolicy(Qt::NoFocus);
    txtTischeRows->setEnabled(false); // it follows the count and the columns
    return card;
}

QWidget* TableGridScreen::makeMarking()
{
    auto* card = new FormCard("frameMarkieren", " Tisch markieren ");
    fitPanel(card);
    card->addField("Tisch-Name:", txtTischName);
    txtTischName->setToolTip("Max. 12 Zeichen");
    txtTischName->setEnabled(false);
    card->addField("aktueller Bediener", cmdTischAktBediener);
    card->addField("andere Bediener", cmdTischAndereBediener);
    card->addField("freie Tische", cmdTischFree);
    return card;
}

TouchButton* TableGridScreen::makeColourKey(const QString& name)
{
    return new TouchButton(name, "Farbauswahl", "colour");
}

void TableGridScreen::load()
{
    const Settings& settings = services.settings;
    fillNumbers(ComboTischmenge, mostNumberedTables, numberedTableCount(settings));
    fillNumbers(ComboCols, mostColumns, settings.number(setting::TischCols));
}

void TableGridScreen::fill()
{
    if (ComboTischmenge->currentIndex() < 0) // an empty count stands for the usual one
        selectId(ComboTischmenge, numberedTableCount(services.settings));
    names.clear();
    selected = 0;
    txtTischName->clear();
    txtTischName->setEnabled(false);
    colours = loadTableColours(services);
    filledColours = colours;
    cmdTischAktBediener->setFace(colourFromNumber(colours.own));
    cmdTischAndereBediener->setFace(colourFromNumber(colours.other));
    cmdTischFree->setFace(colourFromNumber(colours.free));
    DrawTischPreview();
    const Language& texts = services.texts;
    setStatus(texts.GetLangText(Text::TableGridStatus), QString("%1 %2 %3")
                                                            .arg(texts.GetLangText(Text::TableGridBeforeLimit))
                                                            .arg(mostNumberedTables)
                                                            .arg(texts.GetLangText(Text::TableGridAfterLimit)));
}

int TableGridScreen::shownCount() const
{
    return int(currentId(ComboTischmenge));
}

int TableGridScreen::shownColumns() const
{
    return std::max(1, int(currentId(ComboCols)));
}

int TableGridScreen::shownRows() const
{
    return std::max(1, txtTischeRows->text().toInt());
}

void TableGridScreen::chooseColour(TouchButton* key, int& colour)
{
    if (const std::optional<QColor> chosen = ChooseColorDialog(this, colourFromNumber(colour))) {
        colour = int(colourNumber(*chosen));
        key->setFace(*chosen);
    }
}

void TableGridScreen::gridChanged()
{
    if (ComboCols->currentIndex() < 0)
        return;
    txtTischeRows->setText(QString::number(gridRows(shownCount(), shownColumns())));
    DrawTischPreview();
}

void TableGridScreen::DrawTischPreview()
{
    const QHash<Id, QString> stored = allTableNames(services.db);
    const QColor free = colourFromNumber(loadTableColours(services).free);
    frmTischOrder->setGrid(shownColumns(), shownRows());
    frmTischOrder->setCount(shownCount());
    for (int index = 0; index < shownCount(); ++index) {
        const Id number = index + 1;
        const auto typed = names.find(number);
        Tile* cell = frmTischOrder->tile(index);
        cell->setText(captionOf(number, typed != names.end() ? typed->second : stored.value(number)));
        cell->setFace(free);
        cell->setFontSize(cellFontSize);
        cell->setCursor(Qt::PointingHandCursor);
        cell->setToolTip(QString::number(number));
    }
}

QString TableGridScreen::captionOf(Id number, const QString& name)
{
    return name.isEmpty() ? " Tisch " + QString::number(number) : name;
}

bool TableGridScreen::hasTypedChanges() const
{
    if (colours.own != filledColours.own || colours.other != filledColours.other || colours.free != filledColours.free)
        return true;
    // A cell only clicked through keeps the caption it showed: no change of the user's.
    const QHash<Id, QString> stored = allTableNames(services.db);
    const auto changed = [&](Id number, const QString& name) {
        return captionOf(number, name) != captionOf(number, stored.value(number));
    };
    if (selected != 0 && changed(selected, txtTischName->text()))
        return true;
    return std::ranges::any_of(names, [&](const auto& typed) { return changed(typed.first, typed.second); });
}

void TableGridScreen::keepTypedName()
{
    if (selected != 0)
        names[selected] = txtTischName->text();
}

void TableGridScreen::selectTable(int number)
{
    keepTypedName();
    DrawTischPreview();
    selected = number;
    txtTischName->setEnabled(true);
    txtTischName->setText(frmTischOrder->tile(number - 1)->text());
    txtTischName->setFocus();
}

bool TableGridScreen::save()
{
    keepTypedName();
    const std::optional<Settings::Changes> changed = page->binding.changes();
    if (!changed)
        return false;
    Settings::Changes changes = *changed;
    std::ranges::copy(changesOf(colours), std::back_inserter(changes));
    saveTableGrid(services, names, [&] { services.settings.SetINIValues(changes); });
    page->binding.fill(services.settings); // what is shown is saved now
    names.clear();
    selected = 0;
    txtTischName->clear();
    txtTischName->setEnabled(false);
    filledColours = colours;
    inform(this, services.texts.GetLangText(Text::TableGridSaved), {});
    DrawTischPreview();
    return true;
}

} // namespace morvel
