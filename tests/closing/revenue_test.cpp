#include "closing/revenue/revenue.h"

#include "closing/revenue/closing_totals.h"
#include "closing/revenue/x_report.h"
#include "core/db/transaction.h"
#include "core/records/vouchers.h"
#include "support/core/core_rig.h"
#include "support/core/stored_bills.h"

namespace morvel {
namespace {

using testing::IsSupersetOf;

using Computation = EngineTest<CoreRig>;
ON_BOTH_ENGINES(Computation);

TEST_P(Computation, TakesTheVatOfTheReceiptsAndRoundsItOnceToTheEvenCent)
{
    const struct {
        StoredLine line;
        int times;
        Cents gross, vat;
        double items;
    } cases[] = {
        {{2, 11.90}, 1, 2380, 380, 2},       {{1, 0.10}, 3, 30, 5, 3}, // 3 x 0,016
        {{1, 2.50}, 5, 1250, 200, 5},                                  // 5 x 0,39916 = 1,9958
        {{1, 2.50}, 15, 3750, 599, 15},                                // 15 x 0,39916 = 5,9874
        {{1, 2.50}, 315, 78750, 12574, 315},                           // 125,7354
        {{0.5, 4.35, 0}, 1, 218, 0, 0},                                // 2,175
        {{0.5, 4.35, 0}, 3, 654, 0, 0}, // 3 x 2,18 as charged; half an item is rounded away each time
        {{1.5, 1, 0}, 2, 300, 0, 4},         {{.price = 9, .name = std::nullopt}, 1, 0, 0, 0},
    };
    for (const auto& entry : cases) {
        const Transaction undone(db);
        storeBill(services, {.lines = std::vector(entry.times, entry.line)});
        const Revenue revenue = CalcUmsatz(db, BillSelection::openPeriod(), rules::standard);
        SCOPED_TRACE(testing::Message() << entry.times << " x " << entry.line.price);
        EXPECT_EQ(revenue.sales.gross.cents(), entry.gross);
        EXPECT_EQ(revenue.sales.vat.cents(), entry.vat);
        EXPECT_EQ(revenue.items.wholeQuantity.value(), entry.items);
    }
}

TEST_P(Computation, TellsAVoucherSaleByItsTextFoldedWhateverItsCase)
{
    const std::pair<const char*, bool> texts[] = {
        {"Gutschein", true},   {"gUTSCHEIN 25", true}, {"Gutscheinverkauf", true},
        {"Gutschei", false},   {"Gartenweg 7", false}, {" Gutschein", false},
        {"xGutschein", false}, {"GÜTSCHEIN", false},   {"Storno", false},
        {"", false},           {" ", false},
    };
    for (const auto& [text, voucherSale] : texts) {
        const Transaction undone(db);
        storeBill(services, {.lines = {{1, 5}}, .kind = text});
        // The journal's Z report leaves voucher sales out of each method's bills.
        const Revenue revenue = CalcUmsatz(db, BillSelection::openPeriod(), rules::journalReport);
        EXPECT_EQ(revenue.method("Bar").bills, voucherSale ? 0 : 1) << text;
    }
}

TEST(ClosingTotals, KeepEveryVatInCents)
{
    for (const auto& [vat, stored] : {std::pair{-3.7521, -3.75}, {-2.87395, -2.87}, {-0.015, -0.02}}) {
        Revenue revenue;
        revenue.voids.vat = Sum(vat);
        revenue.sales.vat = Sum(-vat);
        const UmsatzTotals totals = closingTotals(revenue, {}, 0);
        EXPECT_EQ(totals.StornoMwSt, stored) << vat;
        EXPECT_EQ(totals.TotalMwSt, -stored) << vat;
    }
}

TEST_P(Computation, TheXReportCoversTheOperatorsOpenBillsAndTheMonthItsLastSecond)
{
    const auto sale = [&](double price, const QDateTime& date, Id personalId = 2, double rate = 19) {
        storeBill(services, {.lines = {{1, price, rate}}, .personalId = personalId, .date = date});
    };
    const QDateTime now = clock.now();
    sale(1, {QDate(2026, 2, 28), QTime(23, 59, 59)});
    sale(2, {QDate(2026, 3, 1), QTime(0, 0)});
    db.execute("UPDATE tbl_bestellungen SET Zabschlag = 1");
    sale(4, now.addSecs(-1));
    sale(8, now.addSecs(-1), 3);
    sale(16, {QDate(2026, 3, 31), QTime(23, 59, 59)}, 2, 7);
    sale(32, {QDate(2026, 4, 1), QTime(0, 0)});

    EXPECT_THAT(wordsOf(FillXAbschlag(services, OperatorFigures::OpenPeriod)),
                IsSupersetOf({"Bediener:|Administrator", "Umsatz brutto:|4,00 EUR", "Brutto zu 7%:|0,00 EUR"}));
    EXPECT_THAT(wordsOf(FillXAbschlag(services, OperatorFigures::Month)),
                IsSupersetOf({"von: 01.03.2026 00:00:00", "bis: 31.03.2026 23:59:59", "Umsatz brutto:|22,00 EUR"}));
}

} // namespace
} // namespace morvel
