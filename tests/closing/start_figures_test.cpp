#include "closing/closing_run.h"
#include "closing/revenue/start_figures.h"
#include "closing/revenue/z_report.h"
#include "closing/start_charts.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"
#include "support/core/stored_bills.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

using StartFiguresTest = EngineTest<CoreRig>;
ON_BOTH_ENGINES(StartFiguresTest);

/// A sale at 19 % and one at 7 %, a tip, and a voided sale with the cancellation that takes it back.
void storeEvening(const Services& services)
{
    storeBill(services, {.lines = {{2, 5.95}, {1, 2.14, 7, "1", 2, 0, 2}, {1, 1, 0, "TRG", 0, 0, 3}}, .tip = 1});
    storeBill(services, {.lines = {{.price = 8, .voidedLater = true}}, .personalId = 3});
    storeBill(services, {.lines = {{.quantity = -1, .price = 8, .voidReason = 1}}, .kind = "Storno", .guests = 0});
    // The operator chart reads the bills' own totals.
    services.db.execute("UPDATE tbl_bestellungen SET Summe = (SELECT SUM(v.ProdVol * v.ProdPrice) FROM tbl_vwaren v "
                        "WHERE v.BonNr = tbl_bestellungen.ID AND v.PLU <> 'TRG')");
}

TEST_P(StartFiguresTest, AgreeWithTheZReportOnGrossVatAndCash)
{
    settings.SetINIValue(setting::Gastprotokoll, "1");
    storeEvening(services);
    storeBill(services, {.lines = {{1, -20, 0, "1", 0}}, .kind = "Entnahme", .guests = 0});
    const StartFigures figures = FillStartFigures(services);
    const QStringList totals = wordsOf(figures.totals);
    EXPECT_EQ(figures.gross.cents(), 1404);
    EXPECT_THAT(totals, IsSupersetOf({"Umsatz brutto:|14,04 EUR", "Brutto zu 7%:|2,14 EUR", "Brutto zu 19%:|11,90 EUR",
                                      "davon MwSt. 19%:|1,90 EUR", "davon MwSt. 7%:|0,14 EUR", "Anzahl Rechnungen:|2",
                                      "Stornierte Artikel:|-1", "Kundenanzahl:|2", "Trinkgeld:|1,00 EUR",
                                      "Anfangsbestand:|0,00 EUR"}));
    EXPECT_THAT(wordsOf(figures.categories), IsSupersetOf({"1|11,90 EUR", "davon Storno:|8,00 EUR", "2|2,14 EUR",
                                                           "Trinkgeld:|1,00 EUR", "Gesamt brutto:|14,04 EUR"}));

    const QStringList zReport =
        wordsOf(FillZReportList(services, RunZAbschlag(services, ClosingPlace::Register), ZReportKind::JustClosed));
    EXPECT_THAT(zReport, Contains("Umsatz brutto:|14,04 EUR"));
    EXPECT_THAT(zReport, IsSupersetOf({"davon MwSt. 19%:|1,90 EUR", "davon MwSt. 7%:|0,14 EUR"}));
    // The drawer: the cash sales and the tip less the withdrawal, as the closing counted it.
    const QString cash = totals.filter("Kassenbestand:").value(0).section('|', 1);
    EXPECT_EQ(cash, "-4,96 EUR");
    EXPECT_THAT(zReport, Contains("Kassenendbestand (Soll):|" + cash));

    // Sealed, the period is empty but still lists every method, and starts now.
    const StartFigures empty = FillStartFigures(services);
    EXPECT_TRUE(empty.gross.isZero());
    EXPECT_THAT(wordsOf(empty.totals), IsSupersetOf({"Umsatz brutto:|0,00 EUR", "Bar:|0", "Anzahl Rechnungen:|0"}));
    EXPECT_TRUE(wordsOf(empty.totals).filter("Brutto zu").isEmpty());
    EXPECT_THAT(wordsOf(empty.totals), Contains("Anfangsbestand:|-4,96 EUR"));
}

TEST_P(StartFiguresTest, TheCategoriesEndWithFreeItemsTipsAndTheDiscountInThatOrder)
{
    storeBill(services, {.lines = {{1, 5.95}, {1, 2.38, 19, "FREE"}, {1, 1, 0, "TRG", 0, 0, 3}, {1, -1.19, 19, "KRT"}},
                         .tip = 1});
    // The discount keeps its sign here; the free item and the discount are in their category's block too.
    EXPECT_THAT(wordsOf(FillStartFigures(services).categories),
                ElementsAre("1|7,14 EUR", "davon MwSt.|1,14 EUR", "Diverse Artikel:|2,38 EUR", "davon MwSt.|0,38 EUR",
                            "Trinkgeld:|1,00 EUR", "Kundenrabatt:|-1,19 EUR", "davon MwSt.|-0,19 EUR",
                            "Gesamt brutto:|7,14 EUR", "Gesamt netto:|6,00 EUR", "Gesamt MwSt.:|1,14 EUR"));
}

TEST_P(StartFiguresTest, TheChartsCountActiveOperatorsAndShowAVoidedSaleAsNothing)
{
    storeBill(services, {.lines = {{1, 3}}, .date = clock.now().addDays(-4)});
    storeBill(services, {.lines = {{1, 99}}, .date = clock.now().addDays(-5)});
    storeEvening(services);
    db.execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = 3");

    const std::vector<OperatorTaking> takings = operatorTakings(db);
    ASSERT_FALSE(takings.empty());
    for (const OperatorTaking& taking : takings) {
        EXPECT_NE(taking.personalId, 3);
        // Operator 2 took the two sales and those of the earlier days; the cancellation is left out.
        if (taking.personalId == 2) {
            EXPECT_EQ(taking.revenue.cents(), 1404 + 300 + 9900);
        }
    }

    const std::array<DayTaking, 5> days = lastFiveDays(db, clock.now().date());
    EXPECT_EQ(days.front().day, clock.now().date().addDays(-4));
    EXPECT_EQ(days.front().total.cents(), 300);
    // Today: the two sales and the tip, which is neither food nor drink; the voided sale and its cancellation are
    // nothing.
    EXPECT_EQ(days.back().total.cents(), 1404 + 100);
    EXPECT_EQ(days.back().food.cents(), 1190);
    EXPECT_EQ(days.back().drinks.cents(), 214);

    db.execute("UPDATE tbl_personal SET aktiv = 0");
    EXPECT_TRUE(operatorTakings(db).empty());
}

TEST_P(StartFiguresTest, TheDaysChartPutsALineOnTheDayOfItsMoment)
{
    const QDate today = clock.now().date();
    const auto at = [&](int daysAgo, QTime time, double price) {
        storeBill(services, {.lines = {{1, price}, {2, price}}, .date = QDateTime(today.addDays(-daysAgo), time)});
    };
    at(5, QTime(23, 59, 59), 1000); // before the chart
    at(4, QTime(0, 0), 1);
    at(4, QTime(23, 59, 59), 2);
    at(3, QTime(0, 0), 4);
    at(0, QTime(23, 59, 59), 8);
    at(-1, QTime(0, 0), 2000); // after it
    const std::array<DayTaking, 5> days = lastFiveDays(db, today);
    std::vector<Cents> totals;
    for (const DayTaking& day : days)
        totals.push_back(day.total.cents());
    EXPECT_THAT(totals, ElementsAre(900, 1200, 0, 0, 2400));
    EXPECT_EQ(days.back().food.cents(), 2400);
}

} // namespace
} // namespace morvel
