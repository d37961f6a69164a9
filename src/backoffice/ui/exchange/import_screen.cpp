#include "backoffice/ui/exchange/import_screen.h"

#include "backoffice/catalogue/category_slots.h"
#include "backoffice/exchange/catalogue_script.h"
#include "backoffice/ui/catalogue/vat_combo.h"
#include "backoffice/ui/exchange/csv_order.h"
#include "backoffice/ui/exchange/slot_tree.h"
#include "core/failure.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>

namespace morvel {
namespace {

constexpr QColor stepDone = colourFromNumber(65280);

std::vector<ListColumn<ImportListRow>> importColumns(const Language& texts)
{
    const auto column = [&](Text title, QString ImportRow::*field, SortMode mode, int stretch) {
        return ListColumn<ImportListRow>{
            texts.GetLangText(title), [field](const ImportListRow& row) { return row.values.*field; }, mode, stretch};
    };
    // The prices and the rate as the file has them, sorted as the save will read them.
    return {column(Text::ImportColumnPlu, &ImportRow::plu, SortMode::Text, 1),
            column(Text::ImportColumnName, &ImportRow::name, SortMode::Text, 3),
            column(Text::ImportColumnPrice, &ImportRow::price, SortMode::TypedAmount, 0),
            column(Text::ImportColumnHappyHourPrice, &ImportRow::happyHourPrice, SortMode::TypedAmount, 0),
            column(Text::ImportColumnVat, &ImportRow::rate, SortMode::TypedAmount, 0)};
}

} // namespace

// ------------------------------------------------------------------------------------------------------ ImportList

ImportList::ImportList(const Language& texts) : RowList<ImportListRow>("LvArtikel", importColumns(texts))
{
    makeTickList(this);
    setSorting(Sorting::FirstDescending);
    setRowsMovable(true);
    rowModel().setRowLook([](const ImportListRow& row) {
        return row.wrong ? RowLook{colours::wrongValue, colours::black} : RowLook{};
    });
}

std::vector<std::size_t> ImportList::tickedRows() const
{
    std::vector<std::size_t> ticked;
    for (int row = 0; row < int(rows().size()); ++row) {
        if (rowModel().isChecked(row))
            ticked.push_back(std::size_t(row));
    }
    return ticked;
}

void ImportList::mousePressEvent(QMouseEvent* event)
{
    pressedOnRow = rowAt(event->pos().y()) >= 0;
    TouchList::mousePressEvent(event);
}

void ImportList::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedOnRow && event->pos().x() < 0)
        return emit draggedOut(event->globalPosition().toPoint());
    emit dragOutEnded();
    TouchList::mouseMoveEvent(event);
}

void ImportList::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(pressedOnRow, false) && event->pos().x() < 0) {
        emit dragOutEnded();
        return emit droppedOut(event->globalPosition().toPoint());
    }
    TouchList::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------------------- ImportScreen

ImportScreen::ImportScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmImport", services.texts.GetLangText(Text::ImportStatus), parent), services(services),
      TvwBestell(new SlotTree), LvArtikel(new ImportList(services.texts)),
      frmCSVOrder(new CsvOrderOverlay(services.texts, this)), picLoad(new Overlay("picLoad", this)),
      lblGesamt(makeLabel("lblGesamt")), lblLoad(makeLabel("lblLoad")), txtCVS(makeEntryBox("txtCVS")),
      CheckAlle(named<QCheckBox>("CheckAlle", "alle Artikel auswählen")),
      CheckDuplikate(named<QCheckBox>("CheckDuplikate", "Duplikate erlauben")),
      CheckMwst(named<QCheckBox>("CheckMwst", "MwSt. übernehmen    oder    auswählen")),
      ComboTax(new VatCombo("ComboTax")), lblStep1(makeHeading("lblStep1", "Schritt 1")),
      lblStep2(makeHeading("lblStep2", "Schritt 2")), lblStep3(makeHeading("lblStep3", "Schritt 3")),
      lblStep4(makeHeading("lblStep4", "Schritt 4"))
{
    addKey({"cmdImportSQL", "Import SQL-Datei", "database"}, [this] { ImportSQL(); });

    QVBoxLayout* right = besideSlotTree(body(), TvwBestell);
    right->addLayout(makeSteps());
    right->addWidget(LvArtikel, 1);

    // The panel after a save: its final figures, as no event runs while the articles are stored.
    picLoad->setTitle("Die Artikel werden übertragen. Bitte warten...");
    picLoad->setCardSize({460, 0});
    picLoad->body()->addWidget(lblGesamt);
    auto* loaded = new QHBoxLayout;
    loaded->addWidget(makeLabel("lblGespeichert", "gespeichert:"));
    loaded->addWidget(lblLoad, 1);
    picLoad->body()->addLayout(loaded);
    auto* bar = named<QProgressBar>("PicLoadBar");
    bar->setValue(100);
    picLoad->body()->addWidget(bar);
    auto* cmdLoadSave = new TouchButton("cmdLoadSave", "Ok", "check", KeyRole::Primary);
    picLoad->body()->addWidget(cmdLoadSave, 0, Qt::AlignRight);
    connect(cmdLoadSave, &TouchButton::clicked, picLoad, &Overlay::dismiss);

    connect(frmCSVOrder, &CsvOrderOverlay::mapped, this, [this] { runAction(this, [this] { takeMappedRows(); }); });
    connect(frmCSVOrder, &Overlay::closed, this,
            [this] { setStatus(this->services.texts.GetLangText(Text::ImportStatus), " "); });
    connect(TvwBestell, &SlotTree::slotChosen, this, [this] { markStep(lblStep4); });
    connect(CheckAlle, &QCheckBox::clicked, this, [this](bool on) { LvArtikel->rowModel().setAllChecked(on); });
    connect(&LvArtikel->rowModel(), &TableModelBase::checkChanged, this, [this] { markStep(lblStep2); });
    connect(CheckMwst, &QCheckBox::clicked, this, [this](bool on) {
        ComboTax->setEnabled(!on);
        markStep(lblStep3);
    });
    connect(ComboTax, &QComboBox::activated, this, [this] { markStep(lblStep3); });
    connect(LvArtikel, &ImportList::draggedOut, this, &ImportScreen::chooseOnDrag);
    connect(LvArtikel, &ImportList::dragOutEnded, this, [this] { TvwBestell->showDropTarget(0); });
    connect(LvArtikel, &ImportList::droppedOut, this, [this](const QPoint& position) {
        runAction(this, [&] {
            const Id target = TvwBestell->slotAt(position).value_or(Category{}).id;
            if (target > 0)
                TvwBestell->highlight(target);
            save(target, true);
        });
    });
    setStatus(services.texts.GetLangText(Text::ImportStatus), " ");
    TranslateForm(this, services.texts);
}

QLayout* ImportScreen::makeSteps()
{
    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    txtCVS->setReadOnly(true);
    auto* cmdCVSGroupSearch = new TouchButton("cmdCVSGroupSearch", "suchen", "folder");
    onTap(cmdCVSGroupSearch, this, [this] { chooseFile(); });
    grid->addWidget(lblStep1, 0, 0);
    grid->addWidget(makeLabel("lblCSV", "CSV-Datei:"), 0, 1);
    grid->addWidget(txtCVS, 0, 2);
    grid->addWidget(cmdCVSGroupSearch, 0, 3);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(makeLabel("lblMarkieren", "Artikel markieren"));
    ticks->addSpacing(12);
    ticks->addWidget(CheckAlle);
    ticks->addSpacing(12);
    ticks->addWidget(CheckDuplikate);
    ticks->addStretch(1);
    grid->addWidget(lblStep2, 1, 0);
    grid->addLayout(ticks, 1, 1, 1, 3);
    CheckAlle->setEnabled(false);
    CheckDuplikate->setChecked(true);

    auto* vat = new QHBoxLayout;
    vat->addWidget(CheckMwst);
    vat->addWidget(ComboTax, 1);
    CheckMwst->setChecked(true);
    ComboTax->setEnabled(false);
    grid->addWidget(lblStep3, 2, 0);
    grid->addLayout(vat, 2, 1, 1, 3);

    auto* cmdSave = new TouchButton("cmdSave", "speichern", "save", KeyRole::Primary);
    countAsSaveKey(cmdSave);
    onTap(cmdSave, this, [this] {
        const Id target = TvwBestell->highlighted();
        if (target == 0)
            return inform(this, services.texts.GetLangText(Text::ImportCategoryMissing), "Import");
        save(target, false);
    });
    QLabel* lblTarget =
        makeWrappedLabel("lblWG", "Warengruppe markieren. Verschieben Sie die Artikel in diese oder drucken Sie");
    grid->addWidget(lblStep4, 3, 0);
    grid->addWidget(lblTarget, 3, 1, 1, 2);
    grid->addWidget(cmdSave, 3, 3);
    return grid;
}

void ImportScreen::load()
{
    ComboTax->setTax(allVatRates(services.db), Vat{0, 0});
    LoadCategoryTree(0);
}

void ImportScreen::LoadCategoryTree(Id selected)
{
    TvwBestell->setSlots(allCategories(services.db));
    TvwBestell->highlight(selected);
}

void ImportScreen::markStep(QLabel* step)
{
    if (step == lblStep4)
        return;
    // Where the bright green cannot be read on the screen, a darker one.
    const QColor face = palette().color(QPalette::Window);
    setTextColour(step, contrastOf(face, stepDone) >= textContrast ? stepDone : colours::confirm);
}

void ImportScreen::chooseFile()
{
    const QString path = ShowOpenFileDialog(this, {"CSV-Datei wählen", services.folder.root(),
                                                   "CSV (*.csv);;Excell-Dateien (*.xls);;Alle Dateien (*.csv *.xls)"});
    txtCVS->clear();
    if (path.isEmpty())
        return;
    const CsvPreview preview = [&] {
        const WaitWindow wait(this);
        return ReadCSVPreview(path);
    }();
    txtCVS->setText(path);
    strImportFile = path;
    frmCSVOrder->showPreview(preview);
    setStatus(frmCSVOrder->statusText(), " ");
}

void ImportScreen::takeMappedRows()
{
    std::vector<ImportListRow> rows;
    for (ImportRow& row : mappedRows(frmCSVOrder->preview(), frmCSVOrder->mapping()))
        rows.push_back({std::move(row)});
    LvArtikel->setRows(std::move(rows));
    CheckAlle->setEnabled(true);
    CheckAlle->setChecked(false);
    markStep(lblStep1);
}

void ImportScreen::chooseOnDrag(const QPoint& position)
{
    TvwBestell->showDropTarget(TvwBestell->slotAt(position).value_or(Category{}).id);
}

void ImportScreen::save(Id target, bool dropped)
{
    const Language& texts = services.texts;
    if (txtCVS->text().isEmpty() || !QFileInfo::exists(txtCVS->text()))
        return;
    if (target <= 0)
        return inform(this, texts.GetLangText(Text::ImportCategoryInvalid), "Import");
    const std::vector<std::size_t> ticked = LvArtikel->tickedRows();
    if (ticked.empty())
        return;
    const std::optional<Category> slot = findCategory(services.db, target);
    const QString question = QString::number(ticked.size()) + " " +
                             texts.GetLangText(dropped ? Text::ImportDropQuestion : Text::ImportQuestion) + " \"" +
                             (slot ? slotCaption(*slot) : QString()) + "\"";
    if (!confirm(this, question, texts.GetLangText(Text::ImportTitle)))
        return;

    std::vector<ImportListRow> listed = LvArtikel->rows();
    std::vector<ImportRow> rows;
    for (const std::size_t row : ticked)
        rows.push_back(listed[row].values);
    const ImportVat vat{.fromFile = CheckMwst->isChecked(),
                        .chosen = ComboTax->currentIndex() >= 0 ? std::optional(ComboTax->vat()) : std::nullopt};
    const std::vector<std::size_t> unreadable = unreadableRows(services.db, rows, vat);
    for (ImportListRow& row : listed)
        row.wrong = false;
    for (const std::size_t row : unreadable)
        listed[ticked[row]].wrong = true;
    if (!unreadable.empty()) {
        // The ticks stay as they were, so the rows can be mended in the file or left unticked.
        for (std::size_t row = 0; row < listed.size(); ++row)
            LvArtikel->rowModel().setRow(int(row), listed[row]);
        LvArtikel->setSelectedRow(-1); // else the selection hides the mark of the row tapped last
        QStringList numbers;
        for (const std::size_t row : unreadable)
            numbers << QString::number(ticked[row] + 1);
        return inform(this,
                      "Es wurde nichts gespeichert. Preis, HH-Preis oder MwSt. dieser Zeilen sind keine Zahl oder kein "
                      "Steuersatz der Kasse: " +
                          numbers.join(", "),
                      texts.GetLangText(Text::ImportTitle), MessageIcon::Warning);
    }

    const int count = [&] {
        const WaitWindow wait(this);
        return saveImportedArticles(services, rows, target, vat);
    }();
    std::vector<ImportListRow> left;
    for (std::size_t row = 0; row < listed.size(); ++row) {
        if (!std::ranges::binary_search(ticked, row))
            left.push_back(listed[row]);
    }
    const int shown = int(listed.size());
    LvArtikel->setRows(std::move(left));
    CheckAlle->setChecked(false);
    showSaved(count, shown);
}

void ImportScreen::showSaved(int count, int listed)
{
    lblGesamt->setText(services.texts.GetLangText(Text::ImportProgressBeforeCount) + " " + QString::number(listed) +
                       " " + services.texts.GetLangText(Text::ImportProgressAfterCount));
    lblLoad->setText(QString::number(count));
    picLoad->open();
}

void ImportScreen::ImportSQL()
{
    const QString path =
        ShowOpenFileDialog(this, {"SQL-Datei wählen", services.folder.root(),
                                  "Textdatei (*.txt);;SQL-Datei (*.SQL *.sql);;Alle Dateien (*.txt *.sql)"});
    if (path.isEmpty())
        return;
    strImportFile = path;
    try {
        const WaitWindow wait(this);
        RunSQLFile(services, path);
    } catch (const Failure& failure) {
        inform(this, failure.message(), "Import", MessageIcon::Error);
        inform(this, "Beim Import ist ein Fehler aufgetreten.", "Import", MessageIcon::Error);
        return;
    }
    LoadCategoryTree(TvwBestell->highlighted());
    inform(this, "Artikeldaten wurden erfolgreich importiert.", "Import");
}

} // namespace morvel
