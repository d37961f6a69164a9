#include "core/db/transaction.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "register/order_entry/reservations.h"
#include "register/order_entry/table_access.h"
#include "register/order_entry/table_map.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/register/order_screen_rig.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <map>

namespace morvel {
namespace {

using namespace std::chrono_literals;
using namespace sample;
using testing::ElementsAre;

using TableRights = EngineTest<RegisterRig>;
ON_BOTH_ENGINES(TableRights);

void grant(const Services& services, Id personalId, std::set<Right> rights)
{
    Operator person = *findOperator(services.db, personalId);
    person.rights = std::move(rights);
    updateOperator(services, person);
}

TEST_P(TableRights, DecideWhoOpensViewsOrTakesOver)
{
    using enum TableAccess;
    loadSample();
    seatOrder(1, lena);
    seatOrder(2, anna);
    seatOrder(3, anna, "2");
    seatOrder(4, anna, "0");
    db.insert("TBL_TERMINALE", {{"T_NR", 4}, {"UP_DATUM", clock.now()}});
    actAs(anna);
    SaveReservierung(services, {5, clock.now().date(), {19, 0}, {}, "Meier", 0});
    actAs(lena);
    SaveReservierung(services, {2, clock.now().date(), {19, 0}, {}, "Schulz", 0});

    const auto accessWith = [&](std::set<Right> rights) {
        grant(services, lena, std::move(rights));
        std::vector<TableAccess> access;
        for (Id table = 1; table <= 5; ++table)
            access.push_back(accessToTable(services, table));
        return access;
    };
    EXPECT_THAT(accessWith({}), ElementsAre(Open, Refused, Refused, Refused, Open));
    EXPECT_THAT(accessWith({Right::ServeAllTables}), ElementsAre(Open, Open, AfterTakeOver, Refused, Open));
    EXPECT_THAT(accessWith({Right::ServeAllTables, Right::ViewAllTables}),
                ElementsAre(Open, ViewOnly, ViewOnly, ViewOnly, Open));

    expectAllOrNothing(db, [&] { takeOverTable(services, 3); });
    EXPECT_EQ(accessToTable(services, 3), Open);
    EXPECT_EQ(linesOfOrder(db, 3).front().waiter, 185);
}

class TableMap : public RigTest<OrderScreenRig> {
protected:
    QColor faceOf(const QString& name) { return control<TouchButton>(screen, name)->face(); }
};

TEST_F(TableMap, GridShowsEachHolderAndFollowsTheDatabase)
{
    db.insert("tbl_tisch_settings", {{"t_Nr", 1}, {"t_name", "Stammtisch"}});
    seatOrder(1, anna);
    seatOrder(2, jonas);
    seatOrder(3, lena, "2");
    seatOrder(4, lena, "0");
    seatOrder(121, anna, "1", OrderKind::Counter);
    seatOrder(131, anna, "1", OrderKind::TakeAway);
    SaveReservierung(services, {7, clock.now().date(), {19, 0}, {}, "Meier", 0});
    logIn(anna);

    const std::vector<std::pair<QString, int>> expected{{"Stammtisch", 16744576},
                                                        {" Tisch 2\n Bediener: Jonas", 16744703},
                                                        {" Tisch 3\n Kasse: 2", 33023},
                                                        {" Tisch 4\nBestellterminal\n Bediener: Lena", 33023},
                                                        {" Tisch 5", 8454016}};
    for (int index = 0; index < int(expected.size()); ++index) {
        EXPECT_EQ(textOf(screen, tableKey(index + 1)), expected[index].first);
        EXPECT_EQ(faceOf(tableKey(index + 1)), colourFromNumber(expected[index].second));
    }
    snapshot(screen, "table-grid");

    seatOrder(5, jonas);
    clock.advance(2s);
    EXPECT_EQ(textOf(screen, tableKey(5)), " Tisch 5\n Bediener: Jonas");

    failStatementsWith(db, "tbl_tische");
    clock.advance(2s);
    EXPECT_THAT(dialogs.takePrompts(), testing::IsEmpty());
    db.observe({});
    seatOrder(6, jonas);
    clock.advance(2s);
    EXPECT_EQ(textOf(screen, tableKey(6)), " Tisch 6\n Bediener: Jonas");
}

TEST_F(TableMap, RefreshCostsTheSameForFewAndManyOrders)
{
    const auto refresh = [&] {
        gridTables(services);
        planTables(services, 1);
    };
    const qsizetype empty = statementsOf(db, refresh).size();
    for (Id table = 1; table <= 15; ++table)
        seatOrder(table, anna + table % 3);
    EXPECT_EQ(statementsOf(db, refresh).size(), empty);
    EXPECT_THAT(historyScansOf(db, refresh), testing::IsEmpty());
}

TEST_F(TableMap, NumberedTableOpensWithItsCustomerAndShowsItsTotal)
{
    installDisplay(services);
    seatOrder(3, anna);
    db.execute("UPDATE tbl_tische SET KundenNr = 1, KundenRabatt = 10");
    logIn(anna);

    openTable(3);
    EXPECT_TRUE(isShown(screen, "frameM2"));
    EXPECT_EQ(textOf(screen, "lblTisch"), "Tisch: 3");
    EXPECT_EQ(faceOf("btnPic3"), colours::accent);
    EXPECT_EQ(order.dblKRabatt, 10);
    EXPECT_TRUE(order.strKundenText.contains("Thomas Brandt"));
    EXPECT_TRUE(ports.last().bytes.contains("Summe:        18,00")) << ports.last().bytes.toStdString();

    click(screen, "btnPic1");
    openTable(4);
    EXPECT_EQ(order.lngBonID, 4);
    EXPECT_EQ(order.strKundenText, "");
    EXPECT_EQ(order.dblKRabatt, 0);
    EXPECT_FALSE(findOpenOrder(db, 4));
}

TEST_F(TableMap, ForeignTableIsRefusedShownOrTakenOver)
{
    seatOrder(3, anna, "2");
    logIn(lena);
    openTable(3);
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Tisch wird von anderen Bediener bedient."));

    Id shown = 0;
    QObject::connect(screen, &OrderScreen::foreignTableRequested, [&](Id table) { shown = table; });
    grant(services, lena, {Right::ViewAllTables});
    openTable(3);
    EXPECT_EQ(shown, 3);

    grant(services, lena, {Right::ServeAllTables});
    dialogs.answer("nein");
    openTable(3);
    EXPECT_FALSE(order.isOpen());
    EXPECT_EQ(findOpenOrder(db, 3)->registerId, "2");

    dialogs.answer("ja");
    openTable(3);
    EXPECT_EQ(order.lngBonID, 3);
    EXPECT_EQ(findOpenOrder(db, 3)->holder, 185);
}

TEST_F(TableMap, AForeignTableThatChangedWhileTheQuestionWasOpenIsNotTakenOver)
{
    const std::vector<ChangeWhileAsked> cases = changesWhileAsked(3, lena);
    logIn(lena);
    grant(services, lena, {Right::ServeAllTables});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute("DELETE FROM tbl_tische");
        seatOrder(3, anna, "2");
        dialogs.answer("ja", c.meanwhile);
        openTable(3);
        EXPECT_THAT(dialogs.takePrompts(), ElementsAre(testing::_, c.says));
        EXPECT_FALSE(order.isOpen());
        EXPECT_THAT(rowsAsText(db, "SELECT KassenID FROM tbl_tische"), testing::Each("2"));
    }
}

TEST_F(TableMap, FloorPlanShowsHoldersAndOpensOnTheLevelsTerms)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    db.execute("UPDATE TBL_TISCH_EBENE SET E_TAXMODE = 1, E_MODE = 1, E_WIDTH = 24000 WHERE E_OID = 2");
    db.execute("UPDATE TBL_EBENE_DETAILS SET ED_FARBE = '' WHERE ED_OID = 2");
    seatOrder(1, lena);
    seatOrder(2, anna);
    seatOrder(6, jonas, "2");
    logIn(lena);

    EXPECT_EQ(textOf(screen, "lblTisch"), "Gaststube");
    EXPECT_EQ(textOf(screen, "btn(2)"), "Tisch 2\nAnna Berger");
    EXPECT_EQ(faceOf("btn(2)"), colourFromNumber(8028402));
    EXPECT_TRUE(isEnabled(screen, "btn(1)"));
    EXPECT_FALSE(isEnabled(screen, "btn(2)"));
    snapshot(screen, "floor-plan");

    const QRect place = control(screen, "btn(1)")->geometry();
    db.execute("DELETE FROM tbl_tische WHERE BonNr = 2");
    clock.advance(2s);
    EXPECT_EQ(textOf(screen, "btn(2)"), "Tisch 2");
    EXPECT_NE(faceOf("btn(2)"), colourFromNumber(8028402));
    EXPECT_EQ(control(screen, "btn(1)")->geometry(), place);
    EXPECT_NEAR(place.width(), control(screen, "FrameTischEbene(0)")->width() * 1800.0 / 12000, 1);

    click(screen, "btnEbene(1)");
    const QString name = textOf(screen, "btn(16)");
    click(screen, "btn(16)");
    EXPECT_EQ(order.lngBonID, 16);
    EXPECT_EQ(order.strEbeneID, 2);
    EXPECT_EQ(order.intOrderMode, OrderKind::TakeAway);
    EXPECT_EQ(faceOf("btnPic3"), colours::accent);
    EXPECT_EQ(services.audit.actions().last(), "neue Bestellung: Biergarten\r\n" + name);
}

TEST_F(TableMap, AWideScreenGrowsTheFloorPlansCaptionsFromTheLevelsFont)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    db.execute("UPDATE TBL_TISCH_EBENE SET E_TEXT = 'Arial|#|10|#|True|#|False|#|False|#|False|#|0' WHERE E_OID = 1");
    logIn(lena);
    std::map<int, std::pair<double, double>> seen; // width → points of a table's and a level key's caption
    for (const int width : {800, 1920}) {
        screen->window()->resize(width, width * 9 / 16);
        settle();
        seen[width] = {control(screen, "btn(1)")->font().pointSizeF(),
                       control(screen, "btnEbene(0)")->font().pointSizeF()};
    }
    EXPECT_EQ(seen[800].first, 10);
    EXPECT_TRUE(control(screen, "btn(1)")->font().bold());
    EXPECT_GT(seen[1920].first, 12);
    EXPECT_GT(seen[1920].second, seen[800].second * 1.2);
}

TEST_F(TableMap, ALevelsPictureIsStretchedOrShownAtItsSizeOnWhite)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(services.folder.path("data/saal.bmp")));
    const std::tuple<const char*, int, QColor, QColor> cases[] = {{"data\\saal.bmp", 1, Qt::blue, Qt::blue},
                                                                  {"data\\saal.bmp", 0, Qt::blue, Qt::white},
                                                                  {"fehlt.bmp", 1, Qt::white, Qt::white}};
    for (const auto& [file, mode, first, last] : cases) {
        db.execute("UPDATE TBL_TISCH_EBENE SET E_BILD = ?, E_BILDMODE = ?", {QString(file), mode});
        logIn(anna);
        const QImage level = control(screen, "FrameTischEbene(0)")->grab().toImage();
        EXPECT_EQ(level.pixelColor(10, 10), first) << file << mode;
        EXPECT_EQ(level.pixelColor(level.width() - 10, level.height() - 10), last) << file << mode;
    }
}

TEST_F(TableMap, EachLoginGetsItsOwnLevels)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    db.execute("UPDATE TBL_TISCH_EBENE SET E_PERSONAL = '3, 14, 45' WHERE E_OID = 1");
    db.execute("UPDATE TBL_TISCH_EBENE SET E_PERSONAL = '3, 4' WHERE E_OID = 2");
    logIn(anna);
    EXPECT_TRUE(isShown(screen, "btnEbene(1)"));

    logIn(jonas);
    EXPECT_EQ(textOf(screen, "btnEbene(0)"), "Biergarten");
    EXPECT_FALSE(isShown(screen, "btnEbene(1)"));

    logIn(lena);
    clock.advance(2s);
    EXPECT_FALSE(isShown(screen, "btnEbene(0)"));
    EXPECT_EQ(order.strEbeneID, 0);
}

TEST_F(TableMap, CounterAndTakeAwayOrdersAreParkedAndReopened)
{
    settings.SetINIValue(setting::MaxOrder, "2");
    seatOrder(121, jonas, "1", OrderKind::Counter);
    logIn(anna);
    EXPECT_FALSE(isEnabled(screen, "cmdAllOrderTheke"));

    click(screen, "cmdOrderAusserHaus");
    EXPECT_EQ(order.lngBonID, 131);
    EXPECT_EQ(faceOf("btnPic2"), colours::accent);
    click(screen, "btnPic1");
    EXPECT_FALSE(findOpenOrder(db, 131)) << "an order without lines is released";

    for (const Id number : {122, 123}) {
        click(screen, "cmdOrderTheke");
        ASSERT_EQ(order.lngBonID, number);
        addDish();
        click(screen, "btnPic1");
    }
    db.execute("UPDATE tbl_tische SET KundenNr = 1, KundenRabatt = 10 WHERE BonNr = 123");
    EXPECT_EQ(textOf(screen, "lblVParkingTheke"), "2");
    EXPECT_FALSE(isShown(screen, "btnParkingAHaus"));
    EXPECT_FALSE(isEnabled(screen, "cmdOrderTheke"));

    click(screen, "btnParkingTheke");
    EXPECT_EQ(textOf(screen, "lblThekeBestell(1)"), " Tresen 3\n Gesamt: 18,00");
    snapshot(screen, "parked-orders");
    click(screen, "lblThekeBestell(1)");
    EXPECT_EQ(textOf(screen, "lblTisch"), "Tresenverkauf 3");
    EXPECT_EQ(order.dblKRabatt, 10);

    click(screen, "btnParkingTheke");
    db.execute("UPDATE tbl_tische SET PersonalID = 184 WHERE BonNr = 122");
    click(screen, "lblThekeBestell(0)");
    EXPECT_FALSE(order.isOpen()) << "it was handed over meanwhile";
}

TEST_F(TableMap, OrdersOfTheStartViewCanBeReopenedFromAFloorPlan)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    seatOrder(131, anna, "1", OrderKind::TakeAway);
    seatOrder(16, anna, "1", OrderKind::TakeAway); // a table of a take-away level
    logIn(anna);
    EXPECT_FALSE(isShown(screen, "btnParkingAHaus"));

    settings.SetINIValue(setting::ProgramStart, "3");
    logIn(anna);
    EXPECT_EQ(textOf(screen, "lblVParkingAHaus"), "1");
    click(screen, "btnParkingAHaus");
    click(screen, "lblAusserBestell(0)");
    EXPECT_EQ(order.lngBonID, 131);
    click(screen, "btnPic1");
    EXPECT_TRUE(isShown(screen, "btn(1)"));
    EXPECT_FALSE(isShown(screen, "frameM1"));
}

TEST_F(TableMap, NoOrderOpensWhenAllNumbersAreTaken)
{
    logIn(anna);
    Transaction transaction(db);
    for (int count = 1; count <= 1000; ++count)
        db.insert("tbl_tische", {{"BonNr", QString("12%1").arg(count).toLongLong()}});
    transaction.commit();

    click(screen, "cmdOrderTheke");
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_FALSE(order.isOpen());
    EXPECT_TRUE(isShown(screen, "frameM1"));
}

} // namespace
} // namespace morvel
