#include "core/audit_log.h"
#include "core/db/transaction.h"
#include "core/setting_keys.h"
#include "fiscal/bookings/cancellation.h"
#include "fiscal/bookings/cash_movement.h"
#include "fiscal/bookings/voucher_trade.h"
#include "fiscal/period.h"
#include "fiscal/receipt_numbers.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/till_rig.h"

#include <thread>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Receipts : public EngineTest<TillRig> {
protected:
    static constexpr Id reason = 3;

    void TearDown() override { expectSoundJournal(db); }

    Bill billWithTip()
    {
        Payment terms;
        terms.tip = 2;
        terms.guests = 4;
        return bookBill({articleLine("Pils", 2, 4), articleLine("Suppe", 1, 5, reducedVat)}, terms);
    }

    QStringList billOf(const BookedReceipt& booked)
    {
        return rowsAsText(db,
                          "SELECT Artikel, Summe, Trinkgeld, BStorno, GastMenge, CASHNr, Eingabe, Ausgabe "
                          "FROM tbl_bestellungen WHERE ID = ?",
                          {booked.billId});
    }

    QStringList linesOf(Id billId)
    {
        return rowsAsText(db,
                          "SELECT PLU, ProdName, ProdVol, ProdPrice, ProdTax, ProdTaxID, Storno, StornoID "
                          "FROM tbl_vwaren WHERE BonNr = ? ORDER BY ID",
                          {billId});
    }
};
ON_BOTH_ENGINES(Receipts);

TEST_P(Receipts, NumbersCountOnAsNumbersAndKeepTheirWidth)
{
    const auto next = [&] {
        Transaction transaction(db);
        const QString number = GetNextBonNr(transaction, db);
        transaction.commit();
        return number;
    };
    for (const auto& [last, following] : {std::pair{"00041", "00042"}, {"99999", "100000"}, {"9", "10"}}) {
        db.execute("UPDATE tbl_BonNr SET BonNr = ?", {last});
        EXPECT_EQ(next(), following);
    }
    db.execute("DELETE FROM tbl_BonNr");
    for (const char* imported : {"999", "1000"})
        db.insert("tbl_bestellungen", {{"Rechnungsnr", imported}});
    EXPECT_EQ(next(), "1001");
    EXPECT_EQ(next(), "1002");
    db.execute("DELETE FROM tbl_bestellungen");
}

TEST_P(Receipts, RegistersBookingAtOnceLeaveNoGapAndNoDouble)
{
    constexpr int each = 15;
    const auto trade = [](TillRig& rig) {
        for (int count = 0; count < each; ++count)
            SaveEinAusBon(rig.till, {CashDirection::Deposit, 1});
    };
    std::thread second([&] {
        TillRig other(*this, 2);
        trade(other);
        other.closePeriod();
        trade(other);
    });
    for (int round = 0; round < 4; ++round)
        trade(*this);
    second.join();
    EXPECT_EQ(lastReceiptNumber(db), "00090");
}

TEST_P(Receipts, ABillTakesTheIdAfterTheHighestAndTheJournalIdsCountOnFromTheirCounter)
{
    db.insert("tbl_bestellungen", {{"ID", 500}, {"Rechnungsnr", "00007"}}); // above what the engine would give
    db.execute("UPDATE tbl_BonID SET LastBonID = 41");
    const Bill paid = billWithTip(); // the payment reads both counters with its lines
    const BookedReceipt deposit = SaveEinAusBon(till, {CashDirection::Deposit, 1}); // this one on its own
    EXPECT_EQ(paid.id, 501);
    EXPECT_EQ(deposit.billId, 502);
    EXPECT_EQ(linesOf(paid.id).size(), 3);   // with the tip's
    EXPECT_EQ(paid.journalId, "0000000042"); // and 43 for the order's journal that the bill ends
    EXPECT_EQ(findBill(db, deposit.billId)->journalId, "0000000044");
    EXPECT_EQ(db.value("SELECT LastBonID FROM tbl_BonID").integer(), 44);
    EXPECT_EQ(db.insert("tbl_bestellungen", {{"Rechnungsnr", "00010"}}), 503); // the engine's own id follows them
    db.execute("DELETE FROM tbl_bestellungen WHERE ID IN (500, 503)");
}

TEST_P(Receipts, ALineAndThenTheRestOfABillAreCancelled)
{
    const Bill bill = billWithTip();
    const Id beer = LoadBillLines(db, bill.id, VoidedLines::Skip).front().id;

    const BookedReceipt line = SaveStornoBon(till, {bill.id, reason, beer});
    EXPECT_THAT(linesOf(line.billId), ElementsAre("100|Pils|2|-4|19|1|0|3"));
    EXPECT_TRUE(findBill(db, bill.id)->isVoidable());
    EXPECT_THROW(SaveStornoBon(till, {bill.id, reason, beer}), StaleBooking);
    closePeriod();

    BookedReceipt rest;
    expectAllOrNothing(db, [&] { rest = SaveStornoBon(till, {bill.id, reason}); });
    EXPECT_THAT(billOf(rest), ElementsAre("Storno|-5|-2|0|0|1|0|0"));
    EXPECT_EQ(tse->signedData.last(), "Beleg^0.00_-5.00_0.00_0.00_-2.00^-7.00:Bar");
    EXPECT_TRUE(findBill(db, bill.id)->voided);
    EXPECT_TRUE(LoadBillLines(db, bill.id, VoidedLines::Skip).empty());
    EXPECT_EQ(LoadBillLines(db, bill.id, VoidedLines::Keep).size(), 3);
    EXPECT_THAT(rowsAsText(db, "SELECT Z_NR, REF_Z_NR, REF_BON_ID FROM Bon_Referenzen ORDER BY ID"),
                ElementsAre("1|1|" + bill.journalId, "2|1|" + bill.journalId));
    EXPECT_EQ(services.audit.actions().filter("Artikel stornieren | Bon: 00003").size(), 1);
}

TEST_P(Receipts, ADiscountedLineIsRefundedAsItWasPaidAndTheRefundsAddUpToTheBill)
{
    Payment terms;
    terms.discountPercent = 10;
    const Bill bill = bookBill({articleLine("Pils", 1, 3.35), articleLine("Wein", 1, 3.35),
                                articleLine("Sekt", 1, 3.35), articleLine("Suppe", 1, 5, reducedVat)},
                               terms);
    ASSERT_EQ(bill.total, 13.55);
    const std::vector<SoldLine> lines = LoadBillLines(db, bill.id, VoidedLines::Skip);
    const auto refund = [&](std::optional<Id> line) {
        return -findBill(db, SaveStornoBon(till, {bill.id, reason, line}).billId)->total;
    };

    EXPECT_EQ(refund(lines[3].id), 4.50);
    EXPECT_TRUE(LoadBillLines(db, bill.id, VoidedLines::Keep).back().voided); // the discount at 7 %
    EXPECT_EQ(refund(lines[0].id), 3.02);
    EXPECT_EQ(refund(lines[1].id), 3.01);
    EXPECT_EQ(refund(std::nullopt), 3.02);
    EXPECT_EQ(GetBarUmsatzSeitZ(db), 0);
}

TEST_P(Receipts, OnlyAnOrdinaryBillThatStandsCanBeCancelled)
{
    const Bill cancelled = billWithTip();
    const Id refused[] = {
        cancelled.id,
        SaveStornoBon(till, {cancelled.id, reason}).billId,
        SaveEinAusBon(till, {CashDirection::Deposit, 10}).billId,
        findBillByNumber(db, sellVoucher(20).number)->id,
        4711,
    };
    const QStringList before = contentOf(db);
    for (const Id billId : refused)
        EXPECT_THROW(SaveStornoBon(till, {billId, reason}), StaleBooking) << billId;
    EXPECT_EQ(contentOf(db), before);
}

TEST_P(Receipts, ACancellationRefundsTheWayTheBillWasPaidThoughTheMethodWasRenamed)
{
    const Bill bill = billWithTip();
    db.execute("UPDATE TBL_ZAHLUNG SET ZMNAME = 'Bargeld' WHERE ZMNAME = 'Bar'");
    SaveStornoBon(till, {bill.id, reason});
    EXPECT_EQ(GetBarUmsatzSeitZ(db), 0);
}

TEST_P(Receipts, CashMovementsAreReceiptsWithoutVat)
{
    const Bill sale = billWithTip();
    BookedReceipt deposit;
    expectAllOrNothing(db, [&] { deposit = SaveEinAusBon(till, {CashDirection::Deposit, 100}); });
    const BookedReceipt withdrawal = SaveEinAusBon(till, {CashDirection::Withdrawal, 30.5, 10.7, "Gemüse"});

    EXPECT_THAT(billOf(deposit), ElementsAre("Einlage|100|0|0|0|1|1|0"));
    EXPECT_THAT(billOf(withdrawal), ElementsAre("Entnahme|-30.5|0|0|0|1|0|1"));
    EXPECT_THAT(linesOf(withdrawal.billId), ElementsAre("|Entnahme|1|-30.5|10.7|5|0|0"));
    EXPECT_THAT(rowsAsText(db, "SELECT POS_NETTO, POS_UST FROM Bonpos WHERE GV_TYP = 'Geldtransit' ORDER BY ID"),
                ElementsAre("100|0", "-30.5|0"));
    EXPECT_EQ(tse->signedData.last(), "Beleg^0.00_0.00_0.00_0.00_-30.50^-30.50:Bar");
    EXPECT_EQ(GetBarUmsatzSeitZ(db), 84.5);
    EXPECT_EQ(GetLastBestellungID(services), sale.id);
    for (const double amount : {0.0, -5.0, 0.004})
        EXPECT_THROW(SaveEinAusBon(till, {CashDirection::Deposit, amount}), Failure);
}

TEST_P(Receipts, AVoucherIsSoldAndItsRestRefundedAsSignedReceipts)
{
    settings.SetINIValues({{setting::GSMode, "2"}, {setting::GutscheinTax, "19"}, {setting::GutscheinTaxID, "1"}});
    Voucher voucher;
    expectAllOrNothing(db, [&] { voucher = sellVoucher(25, cardMethod()); });
    EXPECT_EQ(tse->signedData.last(), "Beleg^25.00_0.00_0.00_0.00_0.00^25.00:Unbar");
    voucher.value = 10;
    BookedReceipt refund;
    expectAllOrNothing(db, [&] { refund = StornoGutscheinBon(till, voucher, "Irrtum", "Bar").value(); });
    EXPECT_EQ(tse->signedData.last(), "Beleg^-10.00_0.00_0.00_0.00_0.00^-10.00:Bar");

    EXPECT_THAT(linesOf(findBillByNumber(db, "00001")->id), ElementsAre("GS|Gutschein 25,00|1|25|19|1|0|0"));
    EXPECT_THAT(billOf(refund), ElementsAre("Irrtum|-10|0|1|1|1|0|0"));
    EXPECT_THAT(linesOf(refund.billId), ElementsAre("SGS|Storno GS: 00001|1|-10|19|1|1|0"));
    EXPECT_THAT(rowsAsText(db, "SELECT GV_TYP, GUTSCHEIN_NR, POS_BRUTTO, POS_NETTO FROM Bonpos ORDER BY ID"),
                ElementsAre("EinzweckgutscheinKauf|" + voucher.code + "|25|21.01",
                            "EinzweckgutscheinKauf|" + voucher.code + "|-10|-8.4"));
    // A single-purpose voucher signs under its own rate, a multi-purpose one in the slot without VAT.
    settings.SetINIValues({{setting::GSMode, "1"}, {setting::GutscheinTaxID, "5"}});
    sellVoucher(5);
    EXPECT_EQ(tse->signedData.last(), "Beleg^0.00_0.00_0.00_0.00_5.00^5.00:Bar");
    EXPECT_THAT(rowsAsText(db, "SELECT TSE_TA_FEHLER FROM TSE_Transaktionen WHERE TSE_TA_SIG = ''"), IsEmpty());
}

TEST_P(Receipts, AMultiPurposeVoucherCarriesNoVatWhateverRateIsLeftStored)
{
    // switched from single-purpose at 19 %, the rate still stored
    settings.SetINIValues({{setting::GSMode, "1"}, {setting::GutscheinTax, "19"}, {setting::GutscheinTaxID, "1"}});
    const Voucher voucher = sellVoucher(20);
    const Id billId = findBillByNumber(db, voucher.number)->id;
    EXPECT_THAT(linesOf(billId), ElementsAre("GS|Gutschein 20,00|1|20|0|5|0|0"));
    EXPECT_EQ(tse->signedData.last(), "Beleg^0.00_0.00_0.00_0.00_20.00^20.00:Bar");
    EXPECT_THAT(rowsAsText(db, "SELECT GV_TYP, POS_BRUTTO, POS_NETTO, POS_UST FROM Bonpos"),
                ElementsAre("MehrzweckgutscheinKauf|20|20|0"));
    EXPECT_THAT(rowsAsText(db, "SELECT UST_SCHLUESSEL, POS_BRUTTO, POS_UST FROM Bonpos_USt"), ElementsAre("5|20|0"));
    EXPECT_THAT(rowsAsText(db, "SELECT UST_SCHLUESSEL, BON_BRUTTO, BON_UST FROM Bonkopf_USt"), ElementsAre("5|20|0"));
}

TEST_P(Receipts, AnImportedVoucherNumberedLikeAReceiptRefundsNothing)
{
    Voucher imported;
    imported.number = sellVoucher(25).number;
    imported.code = "FREMD-1";
    imported.value = 50;
    EXPECT_FALSE(StornoGutscheinBon(till, imported, "Irrtum", "Bar"));
    EXPECT_EQ(lastReceiptNumber(db), "00001");
}

} // namespace
} // namespace morvel
