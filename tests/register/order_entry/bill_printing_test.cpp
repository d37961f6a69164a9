#include "register/order_entry/bill_printing.h"

#include "core/setting_keys.h"
#include "register/order_entry/whole_order_payment.h"
#include "support/core/database_checks.h"
#include "support/register/register_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;

QStringList textsOf(const PrintRows& rows)
{
    QStringList texts;
    for (const PrintRow& row : rows)
        texts << (row.isExtra() ? row.name
                                : formatNumber(row.quantity) + ' ' + row.name + ' ' + formatCents(row.total));
    return texts;
}

OrderLine steakWithChips()
{
    OrderLine steak = articleLine("Steak", 1, 20);
    steak.sideDishes = "Pommes";
    return steak;
}

using BillPrinting = RigTest<RegisterRig>;

TEST_F(BillPrinting, CombinesEqualLinesOfOneRateAndKeepsTheBookedCents)
{
    const OrderLine half = articleLine("Käse", 0.5, 2.55);
    const Bill bill = bookBill({half, steakWithChips(), half, articleLine("Steak", 1, 20), steakWithChips(),
                                articleLine("Käse", 1, 2.55, reducedVat)});

    EXPECT_THAT(textsOf(LoadRechnungListCombined(services, bill.id)),
                ElementsAre("1 Käse 2,55", "1 Käse 2,56", "1 Steak 20,00", "2 Steak 40,00", "BL: Pommes"));
    EXPECT_EQ(bill.total, 65.11);

    settings.SetINIValue(setting::BeilagenPrint, "0");
    EXPECT_EQ(LoadRechnungListCombined(services, bill.id).size(), 4U);
}

TEST_F(BillPrinting, PrintsLineByLineWhenNotCombining)
{
    const Bill bill = bookBill({articleLine("Pils", 1, 3), articleLine("Pils", 1, 3)});
    printStoredBill(reg, bill.id, {});
    EXPECT_EQ(spooler.last().text().count("Pils"), 1);

    settings.SetINIValue(setting::CombineRechnung, "0");
    printStoredBill(reg, bill.id, {.drawer = Drawer::StaysShut});
    EXPECT_EQ(spooler.last().text().count("Pils"), 2);
    EXPECT_FALSE(spooler.last().opensDrawer());
}

using WholeOrderPayment = EngineTest<RegisterRig>;
ON_BOTH_ENGINES(WholeOrderPayment);

TEST_P(WholeOrderPayment, BooksACashBillForTheHolderAndFreesTheTable)
{
    insertOpenTable(db, {.orderNumber = 131,
                         .table = 131,
                         .kind = OrderKind::TakeAway,
                         .active = true,
                         .holder = operatorCode("1", 1),
                         .registerId = "1",
                         .discountPercent = 10});
    addLine(131, steakWithChips());

    std::optional<BookedReceipt> receipt;
    expectAllOrNothing(db, [&] { receipt = payWholeOrder(till, 131, "Außer Haus, 1"); });

    const Bill bill = findBill(db, receipt.value().billId).value();
    EXPECT_EQ(std::tuple(bill.total, bill.personalId, bill.eatIn, bill.cash), std::tuple(18.0, 1, false, true));
    EXPECT_THAT(textsOf(LoadRechnungList(db, bill.id, VoidedLines::Skip)),
                ElementsAre("1 Steak 20,00", "BL: Pommes", "1 K-Rabatt 10% -2,00"));
    EXPECT_EQ(textsOf(LoadRechnungListCombined(services, bill.id)).count("BL: Pommes"), 1);
    EXPECT_FALSE(findOpenOrder(db, 131));
    EXPECT_FALSE(payWholeOrder(till, 131, {}));
    EXPECT_TRUE(spooler.jobs.empty());
    expectSoundJournal(db);
}

TEST_P(WholeOrderPayment, LeavesOnTheVouchersWhatTheOrderDoesNotNeed)
{
    insertOpenTable(db, {.orderNumber = 4, .table = 4, .kind = OrderKind::Table, .discountPercent = 10});
    addLine(4, articleLine("Steak", 1, 20));
    std::vector<Voucher> vouchers{sellVoucher(30), sellVoucher(25)};
    for (Voucher& voucher : vouchers) {
        voucher.status = VoucherStatus::Redeemed;
        updateVoucher(db, voucher);
        addLine(4, voucherLine(voucher, voucher.value));
    }

    std::optional<BookedReceipt> receipt;
    expectAllOrNothing(db, [&] { receipt = payWholeOrder(till, 4, "Tische, 4"); });

    EXPECT_EQ(findBill(db, receipt.value().billId)->total, 0);
    EXPECT_EQ(findVoucher(db, vouchers[0].id)->value, 30);
    EXPECT_EQ(findVoucher(db, vouchers[1].id)->value, 7);
    EXPECT_EQ(openVouchers(db).count, 2);
    expectSoundJournal(db);
}

} // namespace
} // namespace morvel
