#include "backoffice/ui/floor_plan_screen.h"

#include "backoffice/ui/staff_screen.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/look/twips.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>

namespace morvel {
namespace {

constexpr int toolsWidth = 250;
constexpr int levelColumnWidth = 150;
constexpr int repeatMs = 30;
constexpr int tableNameLength = 24;
constexpr int levelNameLength = 50;
constexpr QSize accessPanelSize{760, 520};
constexpr int accessListFontSize = 10;

/// The fixed sizes of the editing area in layout modes 1 and 2, in twips.
QSize fixedAreaOf(int mode)
{
    if (mode == 1)
        return {pixelsOf(10580 - 2025), pixelsOf(8070 - 240)};
    if (mode == 2)
        return {pixelsOf(13930 - 2025), pixelsOf(10570 - 240)};
    return {};
}

std::vector<ListColumn<Operator>> accessColumns(const Language& texts)
{
    std::vector<ListColumn<Operator>> columns{{texts.GetLangText(Text::StaffColumnLogin), &Operator::login}};
    const std::pair<Right, Text> rights[] = {
        {Right::CancelBill, Text::StaffColumnVoidBill}, {Right::DayClosing, Text::StaffColumnClosing},
        {Right::HappyHour, Text::StaffColumnHappyHour}, {Right::Articles, Text::StaffColumnArticles},
        {Right::Settings, Text::StaffColumnSettings},   {Right::CashInOut, Text::StaffColumnCashMovements},
        {Right::Office, Text::StaffColumnOffice},       {Right::Customers, Text::StaffColumnCustomers},
        {Right::Vouchers, Text::StaffColumnVouchers}};
    for (const auto& [right, heading] : rights)
        columns.push_back(rightMarkColumn(right, texts.GetLangText(heading)));
    return columns;
}

TouchButton* key(const QString& name, const QString& caption, const QString& icon, KeyRole role = KeyRole::Plain)
{
    return new TouchButton(name, caption, icon, role);
}

} // namespace

FloorPlanScreen::FloorPlanScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmTischEbene", services.texts.GetLangText(Text::FloorPlanStatus), parent), services(services),
      cmdNewEbene(key("cmdNewEbene", "neue Ebene", "plus", KeyRole::Primary)),
      cmdTischEdit(key("cmdTischEdit", "Tische bearbeiten", "table")), FrameTools(named<QWidget>("FrameTools")),
      cmdRTisch(key("cmdRTisch", "Tisch hinzufügen", "plus")),
      cmdTischBlock(key("cmdTischBlock", "Tischserie", "grid")),
      txtTischName(makeEntryBox("txtTischName", tableNameLength)), cmdTFarbe(key("cmdTFarbe", "Farbe", "colour")),
      txtTischZeile(makeNumberBox("txtTischZeile")), txtTischSpalte(makeNumberBox("txtTischSpalte")),
      txtSeriename(makeEntryBox("txtSeriename", tableNameLength - 4)),
      txtTischAbstand(makeNumberBox("txtTischAbstand")),
      cmsSerieSave(key("cmsSerieSave", "Serie speichern", "save", KeyRole::Primary)),
      txtEbeneName(makeEntryBox("txtEbeneName", levelNameLength)), ComboTStart(named<QComboBox>("ComboTStart")),
      ComboTModus(named<QComboBox>("ComboTModus")), CheckBild(named<QCheckBox>("CheckBild", "Bild auf ganze Ebene")),
      cmdHFarbe(key("cmdHFarbe", "Farbe", "colour")),
      cmdEbeneDelete(key("cmdEbeneDelete", "löschen", "delete", KeyRole::Danger)), pbKopf(new PlanArea),
      FrameEbene(named<QWidget>("FrameEbene")), levelKeys(new QVBoxLayout), imgSortOben(key("imgSortOben", {}, "up")),
      imgSortUnten(key("imgSortUnten", {}, "down")), pbPersonal(new Overlay("pbPersonal", this)),
      LvPersonal(new RowList<Operator>("LvPersonal", accessColumns(services.texts))),
      CheckAlle(named<QCheckBox>("CheckAlle", "alle auswählen"))
{
    ComboTStart->addItems({"Speise", "Theke"});
    ComboTModus->addItems({"im Haus", "außer Haus"});
    intLayoutMode = services.settings.number(setting::screenresolution);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);
    QWidget* tools = scrolling(makeTools());
    tools->setFixedWidth(toolsWidth + tools->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    columns->addWidget(tools);
    columns->addWidget(pbKopf, 1);
    columns->addWidget(makeLevelColumn());
    if (const QSize fixed = fixedAreaOf(intLayoutMode); fixed.isValid()) {
        pbKopf->setMaximumSize(fixed);
        columns->addStretch();
    }
    body()->addLayout(columns, 1);
    makeAccessPanel();

    Timer1.setInterval(repeatMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { stepSize(sizing); });
    connect(pbKopf, &PlanArea::emptyPlaceTapped, this, &FloorPlanScreen::deselect);
    connect(pbKopf, &PlanArea::resized, this, &FloorPlanScreen::fitToArea);
    TranslateForm(this, services.texts);
}

QWidget* FloorPlanScreen::makeTools()
{
    auto* tools = named<QWidget>("pbToolsColumn");
    tools->setMaximumWidth(toolsWidth);
    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins({});
    auto* pbTools = named<QWidget>("pbTools");
    auto* toolKeys = new QVBoxLayout(pbTools);
    toolKeys->setContentsMargins({});
    toolKeys->addWidget(cmdNewEbene);
    toolKeys->addWidget(cmdTischEdit);
    column->addWidget(pbTools);

    auto* tableTools = new QVBoxLayout(FrameTools);
    tableTools->setContentsMargins({});
    tableTools->addLayout(actionRow({cmdRTisch, cmdTischBlock}));
    pbTischDetails = makeTableDetails();
    pbTischSerie = makeSeriesPanel();
    tableTools->addWidget(pbTischDetails);
    tableTools->addWidget(pbTischSerie);
    column->addWidget(FrameTools);
    FrameEbeneDetails = makeLevelDetails();
    column->addWidget(FrameEbeneDetails);
    column->addStretch();

    onTap(cmdNewEbene, this, [this] { newLevel(); });
    onTap(cmdTischEdit, this, [this] {
        showProperties(false);
        showTableTools(pbTischSerie);
    });
    onTap(cmdRTisch, this, [this] { addSingleTable(); });
    onTap(cmdTischBlock, this, [this] {
        if (!hasLevel || level.number == 0)
            return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
        showTableTools(pbTischSerie);
    });
    return tools;
}

TouchButton* FloorPlanScreen::makeSizeKey(const QString& name, const QString& icon, SizeChange change)
{
    TouchButton* sizeKey = key(name, {}, icon);
    sizeKey->setMinimumSize(44, 44);
    connect(sizeKey, &TouchButton::pressed, this, [this, change] {
        sizing = change;
        Timer1.start();
    });
    connect(sizeKey, &TouchButton::released, this, [this] {
        sizing = SizeChange::None;
        Timer1.stop();
    });
    connect(sizeKey, &TouchButton::clicked, this, [this, change] { stepSize(change); });
    return sizeKey;
}

FormCard* FloorPlanScreen::makeTableDetails()
{
    auto* card = new FormCard("pbTischDetails");
    card->addField("Tischname", txtTischName);
    TouchButton* cmdFont = key("cmdFont", "Schrift", "font");
    card->addRow(actionRow({cmdTFarbe, cmdFont}));

    // Taller and shorter above each other, narrower and wider beside them.
    auto* sizes = new QGridLayout;
    sizes->addWidget(makeSizeKey("cmdO", "up", SizeChange::Shorter), 0, 1);
    sizes->addWidget(makeSizeKey("cmdL", "left", SizeChange::Narrower), 1, 0);
    sizes->addWidget(makeSizeKey("cmdR", "right", SizeChange::Wider), 1, 2);
    sizes->addWidget(makeSizeKey("cmdU", "down", SizeChange::Taller), 2, 1);
    card->addRow(sizes);

    TouchButton* cmdTischDelete = key("cmdTischDelete", "entfernen", "delete", KeyRole::Danger);
    TouchButton* cmdSave = key("cmdSave", "speichern", "save", KeyRole::Primary);
    card->addRow(actionRow({cmdTischDelete, cmdSave}));

    connect(txtTischName, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (selected >= 0 && !name.isEmpty())
            tables[selected].key->setText(name);
    });
    onTap(cmdTFarbe, this, [this] { chooseTableColour(cmdTFarbe); });
    onTap(cmdFont, this, [this] { chooseTableFont(true); });
    onTap(cmdTischDelete, this, [this] { removeTable(); });
    onTap(cmdSave, this, [this] { saveTables(); });
    return card;
}

FormCard* FloorPlanScreen::makeSeriesPanel()
{
    auto* card = new FormCard("pbTischSerie");
    card->addField("Zeilenzahl:", txtTischZeile);
    card->addField("Spaltenzahl:", txtTischSpalte);
    card->addField("Serienname:", txtSeriename);
    card->addField("Abstand:", txtTischAbstand);
    txtTischAbstand->setPlaceholderText(QString::number(usualSeriesSpacing));
    TouchButton* cmdRefresh = key("cmdRefresh", "erstellen", "grid");
    TouchButton* cmdTFarbe2 = key("cmdTFarbe2", "Farbe", "colour");
    TouchButton* cmdFont2 = key("cmdFont2", "Schrift", "font");
    TouchButton* cmdSerieDelete = key("cmdSerieDelete", "Serie löschen", "delete", KeyRole::Danger);
    card->addRow(actionRow({cmdRefresh, cmdTFarbe2, cmdFont2}));
    card->addRow(actionRow({cmdSerieDelete, cmsSerieSave}));
    cmsSerieSave->setEnabled(false);

    onTap(cmdRefresh, this, [this] { createSeries(); });
    onTap(cmdTFarbe2, this, [this, cmdTFarbe2] { chooseTableColour(cmdTFarbe2); });
    onTap(cmdFont2, this, [this] { chooseTableFont(false); });
    onTap(cmdSerieDelete, this, [this] { deleteSeries(); });
    onTap(cmsSerieSave, this, [this] { saveTables(); });
    return card;
}

FormCard* FloorPlanScreen::makeLevelDetails()
{
    auto* card = new FormCard("FrameEbeneDetails");
    card->addField("Name", txtEbeneName);
    card->addField("Start - Karte", ComboTStart);
    card->addField("Tisch - Modus", ComboTModus);
    card->addRow(CheckBild);
    TouchButton* cmdHBild = key("cmdHBild", "Bild", "picture");
    TouchButton* cmdPersonal = key("cmdPersonal", "Bediener", "users");
    TouchButton* cmdDetailsAus = key("cmdDetailsAus", "schließen", "close");
    TouchButton* cmdSaveEbene = key("cmdSaveEbene", "speichern", "save", KeyRole::Primary);
    card->addRow(actionRow({cmdHFarbe, cmdHBild, cmdPersonal}));
    card->addRow(actionRow({cmdEbeneDelete, cmdDetailsAus}));
    card->addRow(actionRow({cmdSaveEbene}));

    connect(txtEbeneName, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (!name.isEmpty() && !btnEbene.empty()) {
            const auto current = std::ranges::find(btnEbene, true, [](TouchButton* b) { return b->isChecked(); });
            if (current != btnEbene.end())
                (*current)->setText(name);
        }
    });
    connect(CheckBild, &QCheckBox::toggled, this, [this](bool on) {
        level.stretchPicture = on;
        showFloor();
    });
    onTap(cmdHFarbe, this, [this] { chooseLevelColour(); });
    onTap(cmdHBild, this, [this] { chooseLevelPicture(); });
    onTap(cmdPersonal, this, [this] { pbPersonal->open(); });
    onTap(cmdEbeneDelete, this, [this] { deleteLevel(); });
    onTap(cmdDetailsAus, this, [this] { closeProperties(); });
    onTap(cmdSaveEbene, this, [this] { saveLevel(); });
    return card;
}

QWidget* FloorPlanScreen::makeLevelColumn()
{
    FrameEbene->setFixedWidth(levelColumnWidth);
    auto* column = new QVBoxLayout(FrameEbene);
    column->setContentsMargins({});
    column->addLayout(actionRow({imgSortOben, imgSortUnten}));
    auto* keys = new QWidget;
    keys->setLayout(levelKeys);
    levelKeys->setContentsMargins({});
    levelKeys->addStretch();
    auto* scroller = named<QScrollArea>("FrameEbeneKeys");
    scroller->setWidget(keys);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroller, 1);
    onTap(imgSortOben, this, [this] { moveLevel(-1); });
    onTap(imgSortUnten, this, [this] { moveLevel(1); });
    return FrameEbene;
}

void FloorPlanScreen::makeAccessPanel()
{
    pbPersonal->setTitle("Bediener");
    pbPersonal->setCardSize(accessPanelSize);
    LvPersonal->rowModel().setCheckable(true);
    setFontSize(LvPersonal, accessListFontSize);
    setFontSize(LvPersonal->horizontalHeader(), accessListFontSize);
    LvPersonal->setTapTicks(true);
    auto* cmdPersonalSave = key("cmdPersonalSave", "OK", "check", KeyRole::Confirm);
    auto* cmdPersonalCancel = key("cmdPersonalCancel", "abbrechen", "close");
    pbPersonal->body()->addWidget(LvPersonal, 1);
    pbPersonal->body()->addWidget(CheckAlle);
    pbPersonal->body()->addLayout(actionRow({cmdPersonalCancel, cmdPersonalSave}));
    connect(CheckAlle, &QCheckBox::clicked, this, [this](bool on) { LvPersonal->rowModel().setAllChecked(on); });
    onTap(cmdPersonalSave, this, [this] { saveOperators(); });
    onTap(cmdPersonalCancel, this, [this] {
        tickOperators(level.operators);
        pbPersonal->dismiss();
    });
}

} // namespace morvel
