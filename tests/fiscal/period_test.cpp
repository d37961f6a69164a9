#include "core/db/transaction.h"
#include "core/records/articles.h"
#include "core/records/register_data.h"
#include "core/setting_keys.h"
#include "fiscal/bookings/cancellation.h"
#include "fiscal/bookings/cash_movement.h"
#include "fiscal/period.h"
#include "fiscal/vat.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/till_rig.h"

#include <QRegularExpression>

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A closing stores what its caller has read of the open period and its bills, which holds only inside that
// transaction.
template <class Given>
concept closesOutsideATransaction = requires(const Services& services, const Given& given)
{
    SaveZAbschlag(services, given, PendingCashCount::Leave);
};
static_assert(!closesOutsideATransaction<UmsatzTotals>);

class FiscalPeriod : public EngineTest<TillRig> {
protected:
    void TearDown() override { expectSoundJournal(db); }

    QStringList sealedRows() { return contentOf(db).filter(QRegularExpression(R"(^\w+\|\d+\|\d+\|2026-\S+T)")); }
};
ON_BOTH_ENGINES(FiscalPeriod);

TEST_P(FiscalPeriod, AClosingAddsUpTheReceiptsAndSealsThem)
{
    const QDateTime opening = clock.now();
    Payment card;
    card.method = cardMethod();
    card.tip = 1;
    bookBill({articleLine("Wein", 1, 11.9)}, card);
    bookBill({articleLine("Suppe", 2, 5.35, reducedVat)});
    SaveEinAusBon(till, {CashDirection::Withdrawal, 4});
    addLine(7, articleLine("Noch offen", 1, 99));
    db.insert("TBL_ZAB_OTISCHE", {{"ZID", PendingZNr}});
    db.insert("TBL_ZPROTOKOLL", {{"zZNr", PendingZNr}});
    settings.SetINIValue(setting::Bonnummer, "17");
    clock.advance(10h);

    UmsatzTotals totals;
    totals.Kassenbestand = 6.7;
    expectAllOrNothing(db, [&] {
        EXPECT_EQ(settings.GetINIValue(setting::Bonnummer), "17");
        Transaction transaction(db);
        SaveZAbschlag(transaction, services, totals, PendingCashCount::TakeOver);
        transaction.commit();
    });

    const Closing closing = findClosing(db, 1).value();
    EXPECT_EQ(closing.DatumVon, opening);
    EXPECT_THAT((QStringList{closing.RNummer, closing.BNummer, closing.Z_START_ID, closing.Z_ENDE_ID}),
                ElementsAre("00003", "17", "0000000001", "0000000006"));
    EXPECT_THAT(rowsAsText(db, "SELECT GV_TYP, UST_SCHLUESSEL, Z_UMS_BRUTTO, Z_UST FROM Z_GV_Typ ORDER BY ID"),
                ElementsAre("Geldtransit|5|-4|0", "TrinkgeldAN|5|1|0", "Umsatz|1|11.9|1.9", "Umsatz|2|10.7|0.7"));
    EXPECT_THAT(rowsAsText(db, "SELECT Z_ERSTELLUNG, Z_SE_ZAHLUNGEN, Z_SE_BARZAHLUNGEN FROM Stamm_Abschluss"),
                ElementsAre("2026-03-11T22:00:00|19.6|6.7"));
    EXPECT_THAT(rowsAsText(db, "SELECT ZAHLART_WAEH, ZAHLART_BETRAG_WAEH FROM Z_Waehrungen"), ElementsAre("EUR|6.7"));
    EXPECT_THAT(rowsAsText(db, "SELECT ZID, zZNr FROM TBL_ZAB_OTISCHE, TBL_ZPROTOKOLL"), ElementsAre("1|1"));
    EXPECT_EQ(settings.GetINIValue(setting::Bonnummer), "0");
    EXPECT_FALSE(HasOpenBestellungen(db));
    EXPECT_EQ(GetLastKassenbestand(db), 6.7);
    EXPECT_EQ(GetLastZDate(services), clock.now());
}

TEST_P(FiscalPeriod, ReceiptsAlikeCountEachTimeInTheClosingsTotals)
{
    Payment card;
    card.method = cardMethod();
    for (int copy = 0; copy < 3; ++copy) {
        bookBill({articleLine("Wein", 1, 11.9), articleLine("Suppe", 3, 5.35, reducedVat)});
        bookBill({articleLine("Wein", 1, 11.9)}, card);
    }
    bookBill({articleLine("Wein", 2, 11.9)});
    Transaction transaction(db);
    SaveZAbschlag(transaction, services, UmsatzTotals{}, PendingCashCount::Leave);
    transaction.commit();

    EXPECT_THAT(
        rowsAsText(db, "SELECT GV_TYP, UST_SCHLUESSEL, Z_UMS_BRUTTO, Z_UMS_NETTO, Z_UST FROM Z_GV_Typ ORDER BY ID"),
        ElementsAre("Umsatz|1|95.2|80|15.2", "Umsatz|2|48.15|45|3.15"));
    EXPECT_THAT(rowsAsText(db, "SELECT ZAHLART_TYP, Z_ZAHLART_BETRAG FROM Z_Zahlart ORDER BY ID"),
                ElementsAre("Bar|107.65", "ECKarte|35.7"));
    EXPECT_THAT(rowsAsText(db, "SELECT Z_SE_ZAHLUNGEN, Z_SE_BARZAHLUNGEN FROM Stamm_Abschluss"),
                ElementsAre("143.35|107.65"));
}

TEST_P(FiscalPeriod, APeriodStandsUnderTheRegisterThatClosedItAndNeverChangesAgain)
{
    TillRig other(*this, 2);
    db.insert("Stamm_Kassen", {{"Z_KASSE_ID", "1"}, {"Z_NR", 1}, {"KASSE_SERIENNR", "SN-7"}});
    const Bill bill = bookBill({articleLine("Wein", 1, 11.9)});
    addLine(7, articleLine("Noch offen", 1, 9));
    other.closePeriod();
    EXPECT_THAT(rowsAsText(db, "SELECT DISTINCT Z_KASSE_ID, TERMINAL_ID FROM Bonkopf"), ElementsAre("2|1"));
    EXPECT_EQ(GetKasseSeriennr(db), "SN-7");

    const QStringList sealed = sealedRows();
    ASSERT_THAT(sealed, testing::Not(IsEmpty()));
    SaveBon(other.till, other.paymentOf(7));
    SaveStornoBon(till, {bill.id, 1});
    RepairTaxRates(services);
    EXPECT_EQ(sealedRows(), sealed);
    EXPECT_EQ(closePeriod().Nr, 2);
    EXPECT_EQ(closePeriod().Z_START_ID, "0");
}

TEST_P(FiscalPeriod, TheLoweredVatRatesAreReturnedInOneStep)
{
    db.execute("UPDATE tbl_Tax SET Tax = 16 WHERE UST_SCHLUESSEL = 1");
    db.insert("tbl_Tax", {{"UST_SCHLUESSEL", 11}, {"Tax", 19.0}});
    closePeriod();
    Article article;
    article.takeAwayVat = {2, 5};
    article.eatInVat = {1, 16};
    const Id number = insertArticle(services, article);
    const Id line = addLine(7, articleLine("Wein", 1, 5, {1, 16})).id;

    expectAllOrNothing(db, [&] { RepairTaxRates(services); });

    EXPECT_THAT(
        rowsAsText(db,
                   "SELECT UST_SCHLUESSEL, Tax, bez FROM tbl_Tax WHERE UST_SCHLUESSEL NOT BETWEEN 3 AND 7 ORDER BY 1"),
        ElementsAre("1|19|19,00%", "2|7|7,00%", "21|16|16,00%", "22|5|5,00%"));
    EXPECT_THAT(
        rowsAsText(
            db,
            "SELECT Z_NR, UST_SCHLUESSEL, UST_SATZ FROM Stamm_USt WHERE UST_SCHLUESSEL IN (1, 11, 21) ORDER BY 1, 2"),
        ElementsAre("1|1|16", "1|11|19", "2|1|19", "2|11|19", "2|21|16"));
    EXPECT_EQ(findArticle(db, number)->takeAwayVat, reducedVat);
    EXPECT_EQ(findArticle(db, number)->eatInVat, generalVat);
    EXPECT_EQ(findOrderLine(db, line)->eatInVat, generalVat);
    EXPECT_TRUE(TaxRateExists(db, 16));
}

using PeriodCost = RigTest<TillRig>;

TEST_F(PeriodCost, CancellingAndClosingReadNoHistory)
{
    const Bill bill = bookBill({articleLine("Wein", 1, 11.9)});
    addLine(7, articleLine("Noch offen", 1, 9));
    const auto finishTheDay = [&] {
        SaveStornoBon(till, {bill.id, 1});
        GetBarUmsatzSeitZ(db);
        closePeriod();
    };
    EXPECT_THAT(historyScansOf(db, finishTheDay), IsEmpty());
}

} // namespace
} // namespace morvel
