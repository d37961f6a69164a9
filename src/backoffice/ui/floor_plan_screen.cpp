#include "backoffice/ui/floor_plan_screen.h"

#include "backoffice/ui/staff_screen.h"
#include "core/records/operator_code.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "register/order_entry/ui/tables/level_panel.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/look/twips.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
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
const QColor unchosenColour = colourFromNumber(12632256);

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

void FloorPlanScreen::load()
{
    LvPersonal->setRows(activeOperators(services.db));
    showProperties(false);
    showTableTools(nullptr);
    imgSortOben->setEnabled(false);
    imgSortUnten->setEnabled(false);
    cmdTischEdit->setEnabled(false);
    levels = allLevels(services.db);
    buildLevelKeys();
    setStatus(services.texts.GetLangText(Text::FloorPlanStatus), " ");
    if (!levels.empty()) {
        LoadEbene(levels.front());
        LoadEbeneTische(levels.front().number);
        cmdTischEdit->setEnabled(true);
    } else {
        showFloor();
    }
}

void FloorPlanScreen::buildLevelKeys()
{
    for (TouchButton* old : btnEbene)
        delete old;
    btnEbene.clear();
    for (const Level& stored : levels) {
        auto* button = new TouchButton(indexedName("btnEbene", int(btnEbene.size())), stored.name, {});
        button->setCheckable(true);
        button->setChecked(hasLevel && stored.number == level.number);
        button->setToolTip(stored.name);
        button->setMinimumHeight(pixelsOf(570));
        levelKeys->insertWidget(levelKeys->count() - 1, button);
        onTap(button, this, [this, number = stored.number] { selectLevel(number); });
        btnEbene.push_back(button);
    }
    enableMoves();
}

void FloorPlanScreen::enableMoves()
{
    const auto place = std::ranges::find(levels, level.number, &Level::number) - levels.begin();
    const bool stored = hasLevel && level.number != 0 && place < qsizetype(levels.size());
    imgSortOben->setEnabled(stored && place > 0);
    imgSortUnten->setEnabled(stored && place + 1 < qsizetype(levels.size()));
}

void FloorPlanScreen::selectLevel(Id number)
{
    const auto stored = std::ranges::find(levels, number, &Level::number);
    if (stored == levels.end())
        return;
    inform(this, QString("Ebene '%1': %2 Tische.").arg(stored->name).arg(countTablesOfLevel(services.db, number)), {});
    LoadEbene(*stored);
    LoadEbeneTische(number);
    cmdTischEdit->setEnabled(true);
    cmdEbeneDelete->setEnabled(true);
    showProperties(true);
    showTableTools(nullptr);
    setStatus(services.texts.GetLangText(Text::FloorPlanStatus), stored->name);
}

void FloorPlanScreen::LoadEbene(const Level& stored)
{
    level = stored;
    hasLevel = true;
    for (size_t index = 0; index < btnEbene.size(); ++index)
        btnEbene[index]->setChecked(index < levels.size() && levels[index].number == stored.number);
    enableMoves();
    txtEbeneName->setText(stored.name);
    clearMark(txtEbeneName);
    ComboTStart->setCurrentIndex(stored.startGroup == PrinterGroup::Counter ? 1 : 0);
    ComboTModus->setCurrentIndex(stored.takeAway ? 1 : 0);
    cmdHFarbe->setFace(stored.color && stored.picture.isEmpty() ? colourFromNumber(*stored.color) : unchosenColour);
    picture = levelPicture(services.folder, stored);
    const QSignalBlocker quiet(CheckBild);
    CheckBild->setEnabled(!stored.picture.isEmpty());
    CheckBild->setChecked(!stored.picture.isEmpty() && stored.stretchPicture);
    tickOperators(stored.operators);
    CheckAlle->setChecked(false);
    showFloor();
}

void FloorPlanScreen::tickOperators(const std::vector<Id>& operators)
{
    const std::vector<Operator>& rows = LvPersonal->rows();
    for (int row = 0; row < int(rows.size()); ++row)
        LvPersonal->rowModel().setChecked(row, std::ranges::find(operators, rows[row].id) != operators.end());
}

void FloorPlanScreen::saveOperators()
{
    level.operators.clear();
    const std::vector<Operator>& rows = LvPersonal->rows();
    for (int row = 0; row < int(rows.size()); ++row)
        if (LvPersonal->rowModel().isChecked(row))
            level.operators.push_back(rows[row].id);
    pbPersonal->dismiss();
}

void FloorPlanScreen::showFloor()
{
    Level floor = level;
    if (!hasLevel)
        floor = Level{.color = colourNumber(colours::white)};
    pbKopf->showLevel(floor, picture);
}

void FloorPlanScreen::showProperties(bool shown)
{
    FrameEbeneDetails->setVisible(shown);
}

void FloorPlanScreen::showTableTools(FormCard* panel)
{
    FrameTools->setVisible(panel != nullptr);
    pbTischDetails->setVisible(panel == pbTischDetails);
    pbTischSerie->setVisible(panel == pbTischSerie);
}

void FloorPlanScreen::LoadEbeneTische(Id number)
{
    clearTables();
    frame = level.size.isEmpty() ? QSizeF(pbKopf->size() * twipsPerPixel) : level.size;
    for (const PlacedTable& stored : tablesOfLevel(services.db, number)) {
        EditedTable& table = addTable(stored.place, stored.name);
        table.number = stored.number;
        table.color = stored.color;
        if (stored.color)
            table.key->setFace(colourFromNumber(*stored.color));
    }
    fitToArea();
}

FloorPlanScreen::EditedTable& FloorPlanScreen::addTable(const QRectF& place, const QString& name)
{
    auto* button = new TouchButton(QString("btn(%1)").arg(tables.size()), name, pbKopf);
    applyFont(button);
    button->installEventFilter(this);
    button->show();
    button->raise();
    tables.push_back({button, 0, place, std::nullopt});
    return tables.back();
}

void FloorPlanScreen::applyFont(TouchButton* button) const
{
    // The register gives a level without a font that of the level before it.
    Level shown = level;
    const auto place = std::ranges::find(levels, level.number, &Level::number);
    for (auto before = place; !shown.font && before != levels.begin() && level.number != 0;)
        shown.font = (--before)->font;
    applyLevelFont(button, shown);
}

void FloorPlanScreen::clearTables()
{
    deselect();
    for (const EditedTable& table : tables)
        delete table.key;
    tables.clear();
    removed.clear();
}

void FloorPlanScreen::fitToArea()
{
    const QSizeF area = QSizeF(pbKopf->size()) * twipsPerPixel;
    if (area.isEmpty())
        return;
    if (!frame.isEmpty() && frame != area) {
        const QTransform rescale = QTransform::fromScale(area.width() / frame.width(), area.height() / frame.height());
        for (EditedTable& table : tables)
            table.place = rescale.mapRect(table.place);
    }
    frame = area;
    placeKeys();
}

void FloorPlanScreen::placeKeys()
{
    const QTransform toPixels = QTransform::fromScale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    for (const EditedTable& table : tables)
        table.key->setGeometry(toPixels.mapRect(table.place).toRect());
    pbKopf->setHandles(selected >= 0 ? tables[selected].key->geometry() : QRect());
}

void FloorPlanScreen::addSingleTable()
{
    if (!hasLevel)
        return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
    addTable({QPointF(0, 0), newTableSize}, {});
    deselect();
    placeKeys();
    txtTischName->clear();
    showProperties(false);
    showTableTools(pbTischDetails);
    selectTable(int(tables.size()) - 1);
}

void FloorPlanScreen::selectTable(int index)
{
    deselect();
    selected = index;
    EditedTable& table = tables[index];
    table.key->setCursor(Qt::SizeAllCursor);
    table.key->raise();
    txtTischName->setText(table.key->text());
    showProperties(false);
    showTableTools(pbTischDetails);
    txtTischName->setFocus();
    cmdTFarbe->setFace(table.color ? colourFromNumber(*table.color) : QColor());
    placeKeys();
}

void FloorPlanScreen::deselect()
{
    for (const EditedTable& table : tables)
        table.key->unsetCursor();
    selected = -1;
    pressed = false;
    pbKopf->setHandles({});
}

bool FloorPlanScreen::eventFilter(QObject* watched, QEvent* event)
{
    const auto table = std::ranges::find(tables, watched, &EditedTable::key);
    if (table == tables.end())
        return OfficeScreen::eventFilter(watched, event);
    const int index = int(table - tables.begin());
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (index != selected)
            selectTable(index);
        pressed = true;
        pressedAt = mouse->position().toPoint();
        return true;
    case QEvent::MouseMove:
        if (pressed && index == selected) {
            const QPointF offset = QPointF(mouse->position().toPoint() - pressedAt) * twipsPerPixel;
            table->place.moveTopLeft(draggedTo(table->place, offset, frame));
            placeKeys();
        }
        return true;
    case QEvent::MouseButtonRelease: pressed = false; return true;
    case QEvent::MouseButtonDblClick: return true;
    default: return OfficeScreen::eventFilter(watched, event);
    }
}

void FloorPlanScreen::stepSize(SizeChange change)
{
    if (selected < 0) {
        Timer1.stop();
        return;
    }
    tables[selected].place = resized(tables[selected].place, change, frame);
    placeKeys();
}

void FloorPlanScreen::chooseTableColour(TouchButton* colourKey)
{
    const std::optional<QColor> chosen = ChooseColorDialog(this, colourKey->face());
    if (!chosen)
        return;
    colourKey->setFace(*chosen);
    for (EditedTable& table : tables) {
        table.color = int(colourNumber(*chosen));
        table.key->setFace(*chosen);
    }
}

void FloorPlanScreen::chooseTableFont(bool scalableOnly)
{
    QFont shown = tables.empty() ? font() : tables.front().key->font();
    const QColor ink = level.font ? colourFromNumber(level.font->color) : QColor(Qt::black);
    const std::optional<FontChoice> chosen = ChooseFontDialog(this, {shown, ink, scalableOnly});
    if (!chosen)
        return;
    level.font = TableFont{chosen->font.family(),
                           chosen->font.pointSizeF(),
                           chosen->font.bold(),
                           chosen->font.italic(),
                           chosen->font.strikeOut(),
                           chosen->font.underline(),
                           int(colourNumber(chosen->colour))};
    for (const EditedTable& table : tables)
        applyFont(table.key);
}

void FloorPlanScreen::removeTable()
{
    if (selected < 0)
        return;
    const int index = selected;
    deselect();
    if (tables[index].number != 0)
        removed.push_back(tables[index].number);
    delete tables[index].key;
    tables.erase(tables.begin() + index);
    placeKeys();
}

void FloorPlanScreen::createSeries()
{
    const std::optional<int> columns = parseSeriesCount(txtTischSpalte->text());
    const std::optional<int> rows = parseSeriesCount(txtTischZeile->text());
    const std::optional<int> spacing = parseSeriesSpacing(txtTischAbstand->text());
    std::vector<QRectF> places;
    if (columns && rows && spacing)
        places = seriesPlaces(frame, *rows, *columns, *spacing);
    if (places.empty()) {
        // Either a box holds no such number, or the tables would not fit.
        for (QLineEdit* box : {txtTischZeile, txtTischSpalte, txtTischAbstand}) {
            const bool fine = box == txtTischAbstand ? spacing.has_value() : parseSeriesCount(box->text()).has_value();
            if (!fine || (columns && rows && spacing && box != txtTischAbstand))
                markWrong(box);
        }
        return;
    }
    // The tables stored before stay in the database until the series is deleted.
    for (const EditedTable& table : tables)
        delete table.key;
    tables.clear();
    deselect();
    int number = 0;
    for (const QRectF& place : places)
        addTable(place, txtSeriename->text() + " " + QString::number(++number));
    placeKeys();
    cmsSerieSave->setEnabled(true);
}

void FloorPlanScreen::deleteSeries()
{
    if (!hasLevel || level.number == 0)
        return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
    deleteTablesOfLevel(services.db, level.number);
    clearTables();
    cmsSerieSave->setEnabled(false);
}

bool FloorPlanScreen::levelNameGiven()
{
    if (!txtEbeneName->text().trimmed().isEmpty())
        return true;
    markMissing(txtEbeneName);
    inform(this, services.texts.GetLangText(Text::LevelNameMissing), {}, MessageIcon::Warning);
    return false;
}

Level FloorPlanScreen::levelFromControls() const
{
    Level edited = level;
    edited.name = txtEbeneName->text().trimmed();
    edited.startGroup = ComboTStart->currentIndex() == 1 ? PrinterGroup::Counter : PrinterGroup::Kitchen;
    edited.takeAway = ComboTModus->currentIndex() == 1;
    edited.stretchPicture = !edited.picture.isEmpty() && CheckBild->isChecked();
    if (!edited.picture.isEmpty())
        edited.color = std::nullopt;
    edited.size = frame;
    return edited;
}

void FloorPlanScreen::saveTables()
{
    if (!hasLevel || level.number == 0)
        return;
    const bool unnamed = std::ranges::any_of(tables, [](const EditedTable& t) { return t.key->text().isEmpty(); });
    if (unnamed)
        return inform(this,
                      services.texts.GetLangText(Text::TableNameMissingLine1) + "\n" +
                          services.texts.GetLangText(Text::TableNameMissingLine2),
                      {}, MessageIcon::Warning);
    if (!levelNameGiven())
        return;

    Level edited = levelFromControls();
    edited.size = QSizeF(std::round(frame.width()), std::round(frame.height()));
    std::vector<PlacedTable> toStore;
    for (const EditedTable& table : tables) {
        const QRectF& place = table.place;
        toStore.push_back({table.number, edited.number, table.key->text(), table.color,
                           QRectF(std::round(place.left()), std::round(place.top()), std::round(place.width()),
                                  std::round(place.height()))});
    }
    const std::vector<PlacedTable> stored = saveLevelWithTables(services.db, edited, toStore, removed);
    removed.clear();
    for (size_t index = 0; index < stored.size(); ++index)
        tables[index].number = stored[index].number;
    level = edited;
    levels = allLevels(services.db);
    buildLevelKeys();
    deselect();
    showTableTools(pbTischSerie->isVisible() ? pbTischSerie : pbTischDetails);
    inform(this, QString("Ebene '%1': %2 Tische.").arg(level.name).arg(countTablesOfLevel(services.db, level.number)),
           {});
}

void FloorPlanScreen::newLevel()
{
    clearTables();
    level = Level{}; // without a colour, as the register shows it
    level.operators = {trainingOperatorId, administratorId};
    if (const Id me = currentPersonalId(services.session);
        std::ranges::find(level.operators, me) == level.operators.end())
        level.operators.push_back(me);
    hasLevel = true;
    picture = {};
    frame = QSizeF(pbKopf->size() * twipsPerPixel);

    auto* button = new TouchButton(indexedName("btnEbene", int(btnEbene.size())), {}, {});
    button->setCheckable(true);
    button->setMinimumHeight(pixelsOf(570));
    for (TouchButton* other : btnEbene)
        other->setChecked(false);
    button->setChecked(true);
    levelKeys->insertWidget(levelKeys->count() - 1, button);
    btnEbene.push_back(button);
    enableMoves();

    txtEbeneName->clear();
    clearMark(txtEbeneName);
    ComboTStart->setCurrentIndex(0);
    ComboTModus->setCurrentIndex(0);
    cmdHFarbe->setFace(unchosenColour);
    {
        const QSignalBlocker quiet(CheckBild);
        CheckBild->setChecked(false);
        CheckBild->setEnabled(false);
    }
    tickOperators(level.operators);
    CheckAlle->setChecked(false);
    showFloor();

    FrameEbene->setEnabled(false);
    cmdNewEbene->setEnabled(false);
    cmdTischEdit->setEnabled(false);
    showTableTools(nullptr);
    showProperties(true);
    cmdEbeneDelete->setEnabled(false);
    txtEbeneName->setFocus();
}

void FloorPlanScreen::saveLevel()
{
    if (!levelNameGiven())
        return;
    const Level edited = levelFromControls();
    level = edited;
    level.number = saveLevelProperties(services.db, edited);
    levels = allLevels(services.db);
    level = *std::ranges::find(levels, level.number, &Level::number);
    closeProperties();
    cmdTischEdit->setEnabled(true);
    setStatus(services.texts.GetLangText(Text::FloorPlanStatus), level.name);
}

void FloorPlanScreen::closeProperties()
{
    showProperties(false);
    if (level.number == 0) { // a new level that was not saved
        hasLevel = false;
        levels = allLevels(services.db);
        if (!levels.empty()) {
            LoadEbene(levels.front());
            LoadEbeneTische(levels.front().number);
        } else {
            showFloor();
        }
    }
    buildLevelKeys();
    FrameEbene->setEnabled(true);
    cmdNewEbene->setEnabled(true);
}

void FloorPlanScreen::deleteLevel()
{
    if (!hasLevel || level.number == 0)
        return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
    if (!confirm(this, services.texts.GetLangText(Text::DeleteLevelQuestion),
                 services.texts.GetLangText(Text::DeleteLevelTitle), MessageIcon::Question, cautiousAnswer))
        return;
    morvel::deleteLevel(services.db, level.number);
    showProperties(false);
    clearTables();
    hasLevel = false;
    level = {};
    picture = {};
    levels = allLevels(services.db);
    if (!levels.empty()) {
        LoadEbene(levels.front());
        LoadEbeneTische(levels.front().number);
    } else {
        cmdTischEdit->setEnabled(false);
        showTableTools(nullptr);
        showFloor();
    }
    buildLevelKeys();
}

void FloorPlanScreen::moveLevel(int steps)
{
    if (!hasLevel || level.number == 0)
        return;
    morvel::moveLevel(services.db, level.number, steps);
    levels = allLevels(services.db);
    buildLevelKeys();
}

void FloorPlanScreen::chooseLevelColour()
{
    const std::optional<QColor> chosen = ChooseColorDialog(this, cmdHFarbe->face());
    if (!chosen)
        return;
    cmdHFarbe->setFace(*chosen);
    level.color = int(colourNumber(*chosen));
    level.picture.clear();
    picture = {};
    const QSignalBlocker quiet(CheckBild);
    CheckBild->setChecked(false);
    CheckBild->setEnabled(false);
    showFloor();
}

void FloorPlanScreen::chooseLevelPicture()
{
    const QString file = ShowOpenFileDialog(
        this, {"Bild", services.folder.path("images"), services.texts.GetLangText(Text::LevelPictureFilter)});
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        return inform(this, QString("Die Datei \"%1\" ist kein Bild, das sich öffnen lässt.").arg(file), {},
                      MessageIcon::Warning);
    level.picture = services.folder.storedPath(file);
    level.color = std::nullopt;
    picture = QPixmap::fromImage(image);
    cmdHFarbe->setFace(unchosenColour);
    CheckBild->setEnabled(true);
    level.stretchPicture = CheckBild->isChecked();
    showFloor();
}

} // namespace morvel
