#include "core/files.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/reservations.h"
#include "register/order_entry/table_transfer.h"
#include "support/core/database_checks.h"
#include "support/register/order_screen_rig.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QCalendarWidget>

namespace morvel {
namespace {

using namespace std::chrono_literals;
using namespace sample;
using testing::ElementsAre;

class Functions : public EngineTest<OrderScreenRig> {
protected:
    void open(const QString& key)
    {
        click(screen, "btnPic5");
        click(screen, key);
    }

    /// "register/holder" of the order, then of each of its lines.
    QStringList holdersOf(Id number)
    {
        const OpenTable row = findOpenOrder(db, number).value();
        QStringList holders{QString("%1/%2").arg(row.registerId).arg(row.holder)};
        for (const OrderLine& line : linesOfOrder(db, number))
            holders << QString("%1/%2").arg(line.registerId).arg(line.waiter);
        return holders;
    }
};
ON_BOTH_ENGINES(Functions);

TEST_P(Functions, TablesGoToAColleagueWithTheOperatorsOwnLines)
{
    for (const Id table : {7, 5, 9})
        seatOrder(table, anna);
    seatOrder(121, anna, "1", OrderKind::Counter);
    logIn(anna);
    openTable(5);
    db.update("tbl_temp", {{"tpKellnerID", 185}}, "ID = ?", {addDish().id});
    open("cmdTischUebergeben");
    EXPECT_THAT(rowsOf(screen, "lvTischUser"), ElementsAre("1| Tisch 5", "2| Tisch 7", "3| Tisch 9"));
    EXPECT_FALSE(isShown(screen, "ComboKasse"));
    EXPECT_FALSE(isEnabled(screen, "cmdTUebergeben"));

    // A tap marks a table or takes its mark back, without a key held down.
    for (const int row : {0, 1, 2, 1})
        clickRow(screen, "lvTischUser", row, 1);
    choose(screen, "ComboUser", "Jonas Keller");
    snapshot(screen, "transfer");
    const auto pointsOf = [&](const char* name) { return control(screen, name)->font().pointSizeF(); };
    screen->window()->resize(1920, 1080);
    settle();
    const std::pair wide{pointsOf("lvTischUser"), pointsOf("cmdTischUebergeben")};
    screen->window()->resize(800, 600);
    settle();
    EXPECT_GT(wide.first, pointsOf("lvTischUser")) << "a wide screen gives the panel larger type";
    EXPECT_GT(wide.second, pointsOf("cmdTischUebergeben"));
    const QWidget* chooser = control(screen, "ComboUser");
    EXPECT_GE(chooser->width(), chooser->sizeHint().width()) << "the chooser is whole on a small screen";
    click(screen, "cmdTUebergeben");
    EXPECT_THAT(holdersOf(5), ElementsAre("1/184", "1/184", "1/185"));
    EXPECT_THAT(rowsOf(screen, "lvTischUser"), ElementsAre("1| Tisch 7"));
    EXPECT_FALSE(order.isOpen()) << "the open order was among them";

    click(screen, "cmdUEOrder");
    clickRow(screen, "lvUserOrder", "Theke 1");
    choose(screen, "ComboUser", "Lena Vogt");
    click(screen, "cmdTUebergeben");
    EXPECT_THAT(holdersOf(121), ElementsAre("1/185", "1/185"));
    EXPECT_FALSE(isShown(screen, "btnParkingTheke"));
}

TEST_P(Functions, TablesGoToAnotherRegisterOrATerminal)
{
    session.intKassenStatus = RegisterRole::Main;
    settings.SetINIValues({{setting::NetzNummer, "1|2"}, {setting::NetzName, "Saal|Bar"}});
    db.insert("TBL_TERMINALE", {{"T_NR", 1}, {"T_USERID", lena}});
    db.execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = 1");
    seatOrder(5, anna);
    seatOrder(6, anna);
    seatOrder(121, anna, "1", OrderKind::Counter);
    logIn(anna);
    open("cmdTischUebergeben");

    clickRow(screen, "lvTischUser", 0);
    choose(screen, "ComboKasse", "2 - Bar");
    for (const char* nobody : {"", "x", "1", "99", "-4"}) {
        type(screen, "txtAKasseUser", nobody);
        click(screen, "cmdTUebergeben");
        EXPECT_EQ(markOf(control(screen, "txtAKasseUser")), colours::wrongValue) << nobody;
    }
    for (const char* key : {"cmdTastatur", "cmdClear", "cmd1all(3)"})
        click(screen, key);
    EXPECT_EQ(textOf(screen, "txtAKasseUser"), "4");
    snapshot(screen, "transfer_keyboard");
    click(screen, "cmdEnter");
    click(screen, "cmdTUebergeben");
    EXPECT_THAT(holdersOf(5), ElementsAre("2/284", "2/284"));

    for (const auto& [toggle, list] : {std::pair("cmdUEOrder", "lvUserOrder"), {"cmdUETisch", "lvTischUser"}}) {
        click(screen, toggle);
        clickRow(screen, list, 0);
        choose(screen, "ComboUser", "Bestellterminal: Lena");
        click(screen, "cmdTUebergeben");
    }
    EXPECT_THAT(holdersOf(121), ElementsAre("1/183", "1/183"));
    EXPECT_THAT(holdersOf(6), ElementsAre("0/5", "0/5"));
}

TEST_P(Functions, HandOverIsAllOrNothingAndLeavesALostOrderAlone)
{
    actAs(anna);
    for (const Id table : {1, 2, 3})
        seatOrder(table, anna);
    const std::vector<HeldOrder> listed = ListUserEbeneTische(services);
    db.execute("UPDATE tbl_tische SET PersonalID = 185 WHERE BonNr = 2");

    expectAllOrNothing(db, [&] { handOver(reg, listed, {"", "1", 184}); });
    EXPECT_THAT(holdersOf(2), ElementsAre("1/185", "1/183"));
    EXPECT_THAT(holdersOf(3), ElementsAre("1/184", "1/184"));
}

TEST_P(Functions, WithFloorPlansTheOrdersAreListedByLevel)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    seatOrder(5, anna);
    db.execute("UPDATE tbl_tische SET EbeneID = 1");
    logIn(anna);
    open("cmdTischUebergeben");
    EXPECT_THAT(rowsOf(screen, "lvUserEbeneOrder"), ElementsAre("1|Gaststube|Tisch 5"));
    clickRow(screen, "lvUserEbeneOrder", 0);
    choose(screen, "ComboUser", "Jonas Keller");
    click(screen, "cmdTUebergeben");
    EXPECT_THAT(holdersOf(5), ElementsAre("1/184", "1/184"));
}

TEST_P(Functions, ReservationIsListedMarkedAndDeleted)
{
    QObject::connect(screen, &OrderScreen::customerForReservationRequested,
                     [](const CustomerReceiver& take) { take("Thomas Brandt", 1); });
    logIn(anna);
    open("cmdTischReservieren");
    clickRow(screen, "LvTischReserve", 0);
    click(screen, "cmdReservDelete");

    click(screen, "cmdReservieren");
    EXPECT_EQ(markOf(control(screen, "ComboReservierenVon")), colours::missingValue);
    choose(screen, "ComboTischReserv", "Tisch 3");
    choose(screen, "ComboReservierenVon", "22:00");
    choose(screen, "ComboReservierenBis", "01:00");
    type(screen, "txtReservierungDate", "31.02.2026");
    click(screen, "cmdReservieren");
    EXPECT_EQ(markOf(control(screen, "txtReservierungDate")), colours::missingValue);
    EXPECT_TRUE(allReservations(db).empty());

    click(screen, "imgCalender");
    snapshot(screen, "reservation-calendar");
    emit control<QCalendarWidget>(screen, "MonthView1")->clicked({2026, 3, 11});
    click(screen, "imgKunden");
    click(screen, "cmdReservieren");
    EXPECT_THAT(rowsOf(screen, "LvTischReserve"), ElementsAre("1|Tisch 3|11.03.2026 22:00|Thomas Brandt"));
    EXPECT_EQ(allReservations(db).front().reservedCustomer, "1");
    snapshot(screen, "reservations");

    click(screen, "btnPic1");
    clock.set({{2026, 3, 12}, {0, 59}});
    clock.advance(2s);
    ASSERT_TRUE(isShown(screen, "imgReserv(2)"));
    emit control<TouchButton>(screen, "imgReserv(2)")->pressed();
    EXPECT_EQ(textOf(screen, "lblReserbText"), " 1. Datum: 11.03.2026 22:00\n     für Thomas Brandt");
    click(screen, "imgReserv(2)");
    EXPECT_FALSE(isShown(screen, "lblReserbText"));
    EXPECT_FALSE(order.isOpen());
    clock.advance(60s);
    EXPECT_FALSE(isShown(screen, "imgReserv(2)"));

    open("cmdTischReservieren");
    clickRow(screen, "LvTischReserve", 0);
    dialogs.answer("ja");
    click(screen, "cmdReservDelete");
    EXPECT_TRUE(allReservations(db).empty());
}

TEST_P(Functions, ReleasingAnEmptyOrderEndsItsJournalRows)
{
    const OrderLine line = addLine(6, articleLine("Pils", 1, 4.2));
    ReleaseTischIfEmpty(services, 6);
    EXPECT_NE(orderJournalStart(db, 6), "");
    deleteOrderLine(db, line);
    ReleaseTischIfEmpty(services, 6);
    EXPECT_EQ(orderJournalStart(db, 6), "");
}

TEST_P(Functions, MainRegisterTellsEachPeerItsOpenTables)
{
    session.intKassenStatus = RegisterRole::Main;
    settings.SetINIValue(setting::NetzNummer, "1|2|../3");
    seatOrder(5, anna);
    seatOrder(6, anna);
    ReleaseTischIfEmpty(services, 6);
    db.execute("DELETE FROM tbl_temp WHERE tpBonID = 6");
    ReleaseTischIfEmpty(services, 6);
    const QDir folder(services.folder.path("postemp"));
    ASSERT_THAT(folder.entryList({"*.impo"}), ElementsAre("2.impo"));

    // Run on a database that still believes in another table, the script restores this register's state.
    OpenTable expected = findOpenOrder(db, 5).value();
    seatOrder(9, anna);
    for (const QString& statement : ReadWholeFile(folder.filePath("2.impo")).split("\r\n", Qt::SkipEmptyParts))
        db.executeOnce(statement);
    expected.id = findOpenOrder(db, 5).value().id;
    EXPECT_EQ(allOpenTables(db), std::vector{expected});
}

} // namespace
} // namespace morvel
