#include "core/audit_log.h"
#include "core/records/order_total.h"
#include "register/order_entry/order_opening.h"
#include "support/core/database_checks.h"
#include "support/register/register_rig.h"
#include "vouchers_customers/voucher_cancellation.h"
#include "vouchers_customers/voucher_lookup.h"
#include "vouchers_customers/voucher_redemption.h"
#include "vouchers_customers/voucher_sale.h"

namespace morvel {
namespace {

using enum VoucherStatus;
using testing::Contains;
using testing::IsEmpty;

class Vouchers : public EngineTest<RegisterRig> {
protected:
    Voucher stored(Id id) { return findVoucher(db, id).value(); }
    PaymentMethod cash() { return activePaymentMethods(db).front(); }

    /// A voucher without a sale bill, as an import leaves it.
    Id imported(const QString& number, VoucherStatus status = Open, const QDateTime& lastDay = {})
    {
        Voucher voucher =
            stored(SaveGutschein(services, {.number = number, .code = number, .value = 10, .validUntil = lastDay}));
        voucher.status = status;
        updateVoucher(db, voucher);
        return voucher.id;
    }

    /// Table 3 with a dish of 20,00.
    void openOrder()
    {
        openNumberedTable(reg, 3);
        addDish();
    }
};
ON_BOTH_ENGINES(Vouchers);

TEST(VoucherCode, HoldsReceiptNumberAmountAndCheckDigit)
{
    EXPECT_EQ(generatedVoucherCode("00042", 2000), "2500042020007");
    EXPECT_EQ(generatedVoucherCode("204816", 1550), "25204816015501");
    EXPECT_EQ(generatedVoucherCode("00042", 100000), "2500042000009");
    EXPECT_EQ(generatedVoucherCode("00001", 351725).mid(7, 5), "51725");
}

TEST_P(Vouchers, OnlyOpenOnesExpireAndOnlyAfterTheirLastDay)
{
    const QDateTime today = clock.now().date().startOfDay();
    const QDateTime yesterday = today.addDays(-1);
    const std::vector<std::pair<Id, VoucherStatus>> expected = {
        {imported("1", Open, yesterday), Expired},
        {imported("2", Open, today), Open},
        {imported("3"), Open},
        {imported("4", Redeemed, yesterday), Redeemed},
        {imported("5", Cancelled, yesterday), Cancelled},
        {imported("6", RemainderPending, yesterday), RemainderPending}};
    ExpireGutscheine(services);
    for (const auto& [id, status] : expected)
        EXPECT_EQ(stored(id).status, status) << id;
}

TEST_P(Vouchers, SeveralMatchesGiveOneStatus)
{
    const std::vector<std::pair<std::vector<VoucherStatus>, std::optional<VoucherStatus>>> cases = {
        {{}, std::nullopt},
        {{Redeemed, Open, Cancelled}, Open},
        {{Redeemed, Cancelled}, Redeemed},
        {{Expired, Cancelled}, Cancelled},
        {{Cancelled, Expired, RemainderPending}, RemainderPending},
        {{RemainderPending, Expired}, Expired}};
    int number = 100;
    for (const auto& [matches, result] : cases) {
        const QString text = QString::number(++number);
        for (const VoucherStatus status : matches)
            imported(text, status);
        EXPECT_EQ(FindGutschein(db, text).status, result) << number;
    }
}

TEST_P(Vouchers, SaleRedemptionAndCancellationAreEachAllOrNothing)
{
    SoldVoucher sold;
    expectAllOrNothing(db, [&] { sold = morvel::sellVoucher(reg, {.value = 50}, cash()); });
    const Voucher voucher = stored(sold.voucherId);
    EXPECT_EQ(voucher.number, "00001");
    EXPECT_EQ(voucher.code, generatedVoucherCode("00001", 5000));
    EXPECT_EQ(voucher.seller, currentOperatorCode(session));
    EXPECT_THROW(morvel::sellVoucher(reg, {.code = "00001", .value = 5}, cash()), Failure);

    openOrder();
    expectAllOrNothing(db, [&] { payWithVoucher(reg, voucher.id, VoucherExcess::KeepOnVoucher); });

    const Id other = sellVoucher(25).id;
    CancelledVoucher cancelled;
    expectAllOrNothing(db, [&] { cancelled = cancelVoucher(till, other, "verloren", cash().name); });
    EXPECT_EQ(findBill(db, cancelled.refund.value().billId)->total, -25);
    EXPECT_EQ(stored(other).status, Cancelled);
    EXPECT_EQ(stored(other).description, "verloren");
    expectSoundJournal(db);
}

TEST_P(Vouchers, ExcessIsRefusedKeptOrRedeemed)
{
    openOrder();
    const Voucher large = sellVoucher(50);
    const QStringList before = contentOf(db);
    EXPECT_FALSE(payWithVoucher(reg, large.id, VoucherExcess::Refuse));
    EXPECT_EQ(contentOf(db), before);

    payWithVoucher(reg, large.id, VoucherExcess::KeepOnVoucher);
    EXPECT_EQ(stored(large.id).status, RemainderPending);
    EXPECT_EQ(stored(large.id).value, 30);
    EXPECT_EQ(stored(large.id).fullValue, 50);
    EXPECT_EQ(GetBonTotal(db, order.lngBonID), 0);
    EXPECT_THAT(services.audit.actions(), Contains("Restgutschein erstellen: " + large.number + "| Wert: 30,00"));

    addDish();
    const Voucher exact = sellVoucher(20);
    EXPECT_TRUE(payWithVoucher(reg, exact.id, VoucherExcess::Refuse));
    EXPECT_EQ(stored(exact.id).status, Redeemed);
    EXPECT_EQ(stored(exact.id).redeemer, currentOperatorCode(session));

    payWithVoucher(reg, sellVoucher(5).id, VoucherExcess::RedeemInFull);
    EXPECT_EQ(GetBonTotal(db, order.lngBonID), -5);
    EXPECT_THROW(payWithVoucher(reg, sellVoucher(5).id, VoucherExcess::KeepOnVoucher), Failure);
}

TEST_P(Vouchers, TwoRegistersCannotSpendOneVoucher)
{
    const Voucher voucher = sellVoucher(15);
    openOrder();
    RegisterRig second(*this, 2);
    openNumberedTable(second.reg, 4);
    second.addDish();
    payWithVoucher(second.reg, voucher.id, VoucherExcess::Refuse);

    const QStringList before = contentOf(db);
    EXPECT_THROW(payWithVoucher(reg, voucher.id, VoucherExcess::RedeemInFull), StaleBooking);
    EXPECT_THROW(cancelVoucher(till, voucher.id, "verloren", cash().name), StaleBooking);
    EXPECT_EQ(contentOf(db), before);
}

TEST_P(Vouchers, ImportedOneNumberedLikeAReceiptIsCancelledWithoutRefund)
{
    const Bill bill = bookBill({articleLine("Pils", 1, 4)});
    const Id id = imported(bill.number);
    EXPECT_FALSE(cancelVoucher(till, id, "verloren", cash().name).refund);
    EXPECT_EQ(stored(id).status, Cancelled);
    EXPECT_EQ(sellVoucher(5).number.toInt(), bill.number.toInt() + 1);
}

TEST_P(Vouchers, JournalNamesTheRedeemedOneOfTwoWithTheSameNumber)
{
    const Id namesake = imported("00001");
    const Voucher voucher = sellVoucher(50);
    ASSERT_EQ(voucher.number, "00001");
    openOrder();
    payWithVoucher(reg, voucher.id, VoucherExcess::KeepOnVoucher);
    SaveBon(till, paymentOf(order.lngBonID));

    EXPECT_EQ(stored(namesake).value, 10);
    EXPECT_EQ(stored(voucher.id).status, Open);
    EXPECT_EQ(stored(voucher.id).fullValue, 30);
    EXPECT_EQ(db.value("SELECT GUTSCHEIN_NR FROM Bonpos WHERE ART_NR = 'GSA'").text(), voucher.code);
}

using VoucherSpeed = RigTest<RegisterRig>;

TEST_F(VoucherSpeed, AScanReadsNoHistory)
{
    const Voucher voucher = sellVoucher(15);
    EXPECT_THAT(historyScansOf(db,
                               [&] {
                                   ExpireGutscheine(services);
                                   FindGutschein(db, voucher.code);
                               }),
                IsEmpty());
}

} // namespace
} // namespace morvel
