#include "backoffice/ui/floor_plan_screen.h"
#include "core/failure.h"
#include "core/records/bills.h"
#include "core/records/open_tables.h"
#include "core/records/order_lines.h"
#include "core/records/table_names.h"
#include "core/setting_keys.h"
#include "register/order_entry/table_map.h"
#include "register/order_entry/ui/tables/level_panel.h"
#include "register/order_entry/ui/tables/tile_board.h"
#include "support/app/app_rig.h"
#include "support/core/database_checks.h"
#include "support/fiscal/till_rig.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/twips.h"

#include <QImage>

#include <algorithm>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TablesInTheOffice : public RigTest<AppRig> {
protected:
    TablesInTheOffice() { loadSample(); }

    /// An order of one dish at 20,00 held by the operator on that register.
    void openOrder(Id table, Id level, int personalId, const QString& registerId, OrderKind kind = OrderKind::Table)
    {
        const OpenTable row{.orderNumber = table,
                            .level = level,
                            .table = table,
                            .alias = kind == OrderKind::Table ? 0 : 3,
                            .kind = kind,
                            .active = true,
                            .holder = operatorCode(registerId, personalId),
                            .registerId = registerId,
                            .opened = clock.now()};
        insertOpenTable(db(), row);
        OrderLine line = articleLine("Tagesteller", 1, 20, reducedVat);
        line.orderNumber = table;
        line.booked = row.opened;
        line.waiter = row.holder;
        line.orderKind = row.kind;
        line.registerId = registerId;
        insertOrderLine(db(), line);
    }

    QWidget* office() { return findControl(window(), "of_mdiMain"); }
    FloorPlanScreen* editor() { return control<FloorPlanScreen>(window(), "of_frmTischEbene"); }
    int bills() { return db().value("SELECT COUNT(*) FROM tbl_bestellungen").toInt(); }

    /// Where table key `index` of the editor stands, as a share of the area.
    QRectF shareOf(QWidget* area, const QString& key)
    {
        const QRect place = control(area, key)->geometry();
        return {double(place.x()) / area->width(), double(place.y()) / area->height(),
                double(place.width()) / area->width(), double(place.height()) / area->height()};
    }

    QString picture()
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(QColor(120, 170, 90));
        const QString path = home.filePath("terrasse.png");
        image.save(path);
        return path;
    }
};

TEST_F(TablesInTheOffice, OpenOrdersOfEveryRegisterAreSettledBeforeTheEditorOpens)
{
    openOrder(3, 1, 3, "1");
    openOrder(17, 2, 4, "2");
    openOrder(221, 1, 4, "2", OrderKind::Counter); // its number stands where a table's would
    login("2222");
    chooseMenu("mnuTischEbene");
    EXPECT_FALSE(isShown(window(), "of_frmTischEbene"));
    ASSERT_TRUE(isShown(window(), "of_frmOpenOrder"));
    EXPECT_THAT(
        rowsOf(window(), "lvOpenOrder"),
        ElementsAre("1|Gaststube|Tisch 3|20,00|Anna", "2|Biergarten|Garten 2|20,00|Jonas", "3|Theke|3|20,00|Jonas"));
    snapshot(window(), "office_open_orders");

    click(window(), "imgCancel");
    EXPECT_FALSE(isShown(window(), "of_frmOpenOrder"));
    EXPECT_FALSE(isShown(window(), "of_frmTischEbene"));
    EXPECT_EQ(bills(), 0);

    chooseMenu("mnuTischEbene");
    failStatementsWith(db(), "INSERT INTO tbl_vwaren");
    click(window(), "cmdAllBonSave");
    db().observe({});
    EXPECT_EQ(dialogs.takePrompts().size(), 1) << "the failure is shown";
    EXPECT_THAT(rowsOf(window(), "lvOpenOrder"), SizeIs(3));
    EXPECT_FALSE(isShown(window(), "of_frmTischEbene"));

    click(window(), "cmdAllBonSave");
    EXPECT_EQ(bills(), 3);
    EXPECT_EQ(db().value("SELECT TischText FROM tbl_bestellungen ORDER BY ID DESC").text(), "Theke, 3");
    EXPECT_THAT(allOpenTables(db()), IsEmpty());
    EXPECT_THAT(spooler.jobs, IsEmpty()) << "no receipts";
    EXPECT_FALSE(isShown(window(), "of_frmOpenOrder"));
    EXPECT_TRUE(isShown(window(), "of_frmTischEbene"));
    EXPECT_EQ(db().value("SELECT COUNT(*) FROM tbl_bestellungen WHERE KassenID = '1' AND CASHNr = 1").toInt(), 3);
}

TEST_F(TablesInTheOffice, TheEditorOpensOnlyOnceTheOrdersOfEveryRegisterAreSettled)
{
    openOrder(3, 1, 3, "1");
    openOrder(17, 2, 4, "2");
    login("2222");
    chooseMenu("mnuTischEbene");
    // this register's order is booked, the other register's fails
    db().observe([](const QString& sql, const Values& values) {
        const bool garden =
            std::ranges::any_of(values, [](const Value& value) { return value.text().contains("Garten"); });
        if (sql.contains("INSERT INTO tbl_bestellungen", Qt::CaseInsensitive) && garden)
            throw DatabaseFailure("Die Datenbank meldet einen Fehler:\nTestfehler");
    });
    click(window(), "cmdAllBonSave");
    db().observe({});
    EXPECT_EQ(dialogs.takePrompts().size(), 1) << "the failure is shown";
    EXPECT_EQ(CountOpenTische(services()), 0);
    EXPECT_THAT(rowsOf(window(), "lvOpenOrder"), ElementsAre("1|Biergarten|Garten 2|20,00|Jonas"));
    EXPECT_TRUE(isShown(window(), "of_frmOpenOrder"));
    EXPECT_FALSE(isShown(window(), "of_frmTischEbene"));

    click(window(), "cmdAllBonSave");
    EXPECT_EQ(bills(), 2);
    EXPECT_FALSE(isShown(window(), "of_frmOpenOrder"));
    EXPECT_TRUE(isShown(window(), "of_frmTischEbene"));
}

TEST_F(TablesInTheOffice, OnlyOrdersOfThisRegisterStopAScreenAndOnlyTheTableScreensAreGuarded)
{
    openOrder(17, 2, 4, "2");
    login("2222");
    chooseMenu("mnuTischEbene");
    EXPECT_TRUE(isShown(window(), "of_frmTischEbene"));
    openOrder(3, 1, 3, "1");
    chooseMenu("mnuPersonal");
    EXPECT_TRUE(isShown(window(), "of_frmPersonal"));
    EXPECT_FALSE(isShown(window(), "of_frmOpenOrder"));
}

TEST_F(TablesInTheOffice, TheSampleLevelsCanBeEditedAsTheyAre)
{
    login("2222");
    chooseMenu("mnuTischEbene");
    EXPECT_EQ(textOf(window(), "btnEbene(0)"), "Gaststube");
    snapshot(window(), "floor_plan_editor");
    const Level hall = allLevels(db()).at(0);
    const std::vector<PlacedTable> before = tablesOfLevel(db(), hall.number);

    click(window(), "cmdTischEdit");
    click(window(), "btn(0)");
    drag(window(), "btn(0)", {0, 20});
    click(window(), "cmdSave");
    EXPECT_EQ(dialogs.last().prompt, QString("Ebene 'Gaststube': %1 Tische.").arg(before.size()));
    const std::vector<PlacedTable> after = tablesOfLevel(db(), hall.number);
    ASSERT_EQ(after.size(), before.size());
    const QSizeF area = allLevels(db()).at(0).size;
    for (size_t index = 1; index < after.size(); ++index) {
        EXPECT_EQ(after[index].number, before[index].number);
        EXPECT_NEAR(after[index].place.left() / area.width(), before[index].place.left() / hall.size.width(), 0.01);
        EXPECT_NEAR(after[index].place.top() / area.height(), before[index].place.top() / hall.size.height(), 0.01);
    }
    EXPECT_GT(after[0].place.top() / area.height(), before[0].place.top() / hall.size.height());
}

TEST_F(TablesInTheOffice, ATerraceIsPlacedForTwoWaitersAndTheRegisterShowsItAsPlaced)
{
    login("2222");
    chooseMenu("mnuTischEbene");

    click(window(), "cmdNewEbene");
    type(window(), "txtEbeneName", "Terrasse");
    EXPECT_EQ(textOf(window(), "btnEbene(2)"), "Terrasse");
    click(window(), "cmdPersonal");
    EXPECT_THAT(columnOf(window(), "LvPersonal", 0), ElementsAre("Training", "Admin", "Anna", "Jonas", "Lena"));
    snapshot(window(), "floor_plan_operators");
    tickRow(window(), "LvPersonal", 2);
    tickRow(window(), "LvPersonal", 3);
    click(window(), "cmdPersonalSave");
    dialogs.answerPath(picture());
    click(window(), "cmdHBild");
    setChecked(window(), "CheckBild", true);
    snapshot(window(), "floor_plan_level");
    click(window(), "cmdSaveEbene");

    click(window(), "cmdTischEdit");
    type(window(), "txtTischZeile", "2");
    type(window(), "txtTischSpalte", "3");
    type(window(), "txtSeriename", "Terrasse");
    click(window(), "cmdRefresh");
    EXPECT_EQ(textOf(window(), "btn(5)"), "Terrasse 6");
    snapshot(window(), "floor_plan_series");
    click(window(), "cmsSerieSave");
    EXPECT_EQ(dialogs.last().prompt, "Ebene 'Terrasse': 6 Tische.");

    QWidget* area = findControl(window(), "pbKopf");
    const QRect before = control(area, "btn(0)")->geometry();
    click(window(), "btn(0)");
    type(window(), "txtTischName", "Ecke");
    drag(window(), "btn(0)", {40, 30});
    click(window(), "cmdR");
    click(window(), "cmdR");
    const QRect placed = control(area, "btn(0)")->geometry();
    EXPECT_EQ(placed.topLeft(), before.topLeft() + QPoint(40, 30));
    EXPECT_EQ(placed.width(), before.width() + 2);
    snapshot(window(), "floor_plan_tables");
    click(window(), "cmdSave");
    click(window(), "btn(1)");
    click(window(), "cmdSave");
    EXPECT_EQ(dialogs.last().prompt, "Ebene 'Terrasse': 6 Tische.") << "saved twice, doubled nothing";

    const Level terrace = allLevels(db()).at(2);
    EXPECT_EQ(terrace.name, "Terrasse");
    EXPECT_EQ(terrace.picture, "terrasse.png");
    EXPECT_TRUE(terrace.stretchPicture);
    EXPECT_EQ(terrace.operators, (std::vector<Id>{1, 2, 3, 4}));
    const std::vector<PlacedTable> tables = tablesOfLevel(db(), terrace.number);
    ASSERT_THAT(tables, SizeIs(6));
    EXPECT_EQ(tables[0].name, "Ecke");
    EXPECT_EQ(terrace.size, QSizeF(area->size() * twipsPerPixel));

    const QRectF share = shareOf(area, "btn(0)");
    for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        LevelPanel panel(services(), terrace, nullptr);
        panel.resize(size);
        panel.show();
        settle();
        const QRectF there = shareOf(&panel, QString("btn(%1)").arg(tables[0].number));
        EXPECT_NEAR(there.x(), share.x(), 0.01);
        EXPECT_NEAR(there.y(), share.y(), 0.01);
        EXPECT_NEAR(there.width(), share.width(), 0.01);
    }

    for (const auto& [pin, sees] : {std::pair("3333", true), std::pair("4444", true), std::pair("5555", false)}) {
        app->showLogin();
        login(pin);
        const std::vector<Level> levels = levelsOfOperator(services());
        EXPECT_EQ(std::ranges::find(levels, terrace.number, &Level::number) != levels.end(), sees) << pin;
        if (pin == QString("3333")) {
            click(window(), "btnEbene(2)");
            snapshot(window(), "register_terrace");
        }
    }
}

class NumberedTablesInTheOffice : public TablesInTheOffice {
protected:
    NumberedTablesInTheOffice() { settings().SetINIValue(setting::TischFunktion, "0"); }

    QStringList grid()
    {
        return {settings().GetINIValue(setting::TischMenge), settings().GetINIValue(setting::TischCols),
                settings().GetINIValue(setting::TischRows), settings().GetINIValue(setting::TColorFree)};
    }
};

TEST_F(NumberedTablesInTheOffice, TwelveTablesInFourColumnsWithANameAndAColourReachTheRegister)
{
    login("2222");
    EXPECT_THROW(chooseMenu("mnuTischEbene"), std::runtime_error) << "only while floor plans are on";
    chooseMenu("mnuSettTisch");
    EXPECT_EQ(textOf(window(), "StatusPanel2"), "Maximal 30 Tische");
    EXPECT_THAT(entriesOf(window(), "ComboTischmenge"), SizeIs(30));
    choose(window(), "ComboTischmenge", "12");
    choose(window(), "ComboCols", "4");
    EXPECT_EQ(textOf(window(), "txtTischeRows"), "3");
    EXPECT_EQ(control<TileBoard>(window(), "frmTischOrder")->count(), 12);

    click(window(), "lblSTische(4)");
    EXPECT_EQ(textOf(window(), "txtTischName"), " Tisch 5");
    type(window(), "txtTischName", "Fenster");
    click(window(), "lblSTische(6)");
    EXPECT_EQ(textOf(window(), "lblSTische(4)"), "Fenster");
    dialogs.answerColour(QColor(200, 230, 255));
    click(window(), "cmdTischFree");
    dialogs.answerColour(std::nullopt);
    click(window(), "cmdTischAktBediener");
    snapshot(window(), "table_grid_settings");

    const QStringList before = grid();
    failStatementsWith(db(), "COMMIT");
    click(window(), "cmdTischSettSave");
    db().observe({});
    EXPECT_EQ(grid(), before) << "the settings follow the names back";
    EXPECT_EQ(GetTischName(db(), 5), "");
    EXPECT_EQ(textOf(window(), "txtTischeRows"), "3") << "the input stays";

    click(window(), "cmdTischSettSave");
    EXPECT_EQ(dialogs.last().prompt, "Ihre Daten wurden erfolgreich gespeichert!");
    EXPECT_EQ(grid(), (QStringList{"12", "4", "3", QString::number(colourNumber(QColor(200, 230, 255)))}));
    EXPECT_EQ(GetTischName(db(), 5), "Fenster");
    EXPECT_EQ(GetTischName(db(), 7), " Tisch 7") << "a cell clicked through keeps its caption as its name";
    EXPECT_EQ(settings().GetINIValue(setting::TColorActUser), "16744576");

    app->showLogin();
    login("3333");
    const std::vector<GridTable> tables = gridTables(services());
    ASSERT_THAT(tables, SizeIs(12));
    EXPECT_EQ(tables[4].caption, "Fenster");
    EXPECT_EQ(tables[0].color, colourNumber(QColor(200, 230, 255)));
    snapshot(window(), "register_grid");
}

TEST_F(NumberedTablesInTheOffice, ANameShowsAsItIsTypedAndIsNotLeftUnsavedWithoutAQuestion)
{
    login("2222");
    chooseMenu("mnuSettTisch");
    EXPECT_FALSE(isShown(window(), "lblTischError")) << "the limit is said once, in the status line";
    EXPECT_EQ(textOf(window(), "StatusPanel2"), "Maximal 30 Tische");
    click(window(), "lblSTische(6)");
    click(window(), "lblSTische(7)");
    chooseMenu("mnuSettTisch"); // cells only clicked through are no input: nothing is asked

    click(window(), "lblSTische(4)");
    type(window(), "txtTischName", "Fenster");
    EXPECT_EQ(textOf(window(), "lblSTische(4)"), "Fenster");
    dialogs.answer("abbrechen");
    chooseMenu("mnuSettTisch");
    EXPECT_EQ(dialogs.takePrompts().last(), "Ihre Eingaben sind noch nicht gespeichert. Wollen Sie sie speichern?");
    EXPECT_EQ(textOf(window(), "txtTischName"), "Fenster");
    dialogs.answer("speichern");
    chooseMenu("mnuSettTisch");
    EXPECT_EQ(dialogs.takePrompts().last(), "Ihre Daten wurden erfolgreich gespeichert!");
    EXPECT_EQ(GetTischName(db(), 5), "Fenster");
    EXPECT_EQ(textOf(window(), "lblSTische(4)"), "Fenster");
}

TEST_F(NumberedTablesInTheOffice, ACountBeyondTheListIsKeptAndTrainingOnlyLooks)
{
    settings().SetINIValues({{setting::TischMenge, "45"}, {setting::TischCols, "12"}, {setting::TischRows, "4"}});
    login("2222");
    chooseMenu("mnuSettTisch");
    EXPECT_EQ(textOf(window(), "ComboTischmenge"), "45");
    EXPECT_EQ(textOf(window(), "ComboCols"), "12");
    click(window(), "cmdTischSettSave");
    EXPECT_EQ(grid().mid(0, 3), (QStringList{"45", "12", "4"}));

    db().execute("UPDATE tbl_personal SET Status = 1 WHERE PersonalID = 1");
    app->showLogin();
    login("1111");
    chooseMenu("mnuSettTisch");
    EXPECT_FALSE(isEnabled(window(), "cmdTischSettSave"));
    EXPECT_TRUE(isShown(window(), "lblNurLesen"));
    snapshot(window(), "table_grid_training");
}

} // namespace
} // namespace morvel
