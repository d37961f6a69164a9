#include "closing/closing_run.h"

#include "closing/cash_balance.h"
#include "closing/cash_count.h"
#include "closing/revenue/x_report.h"
#include "closing/revenue/z_report.h"
#include "core/audit_log.h"
#include "core/records/closings.h"
#include "core/records/monitoring.h"
#include "core/records/open_tables.h"
#include "core/records/void_reasons.h"
#include "core/setting_keys.h"
#include "fiscal/bookings/cancellation.h"
#include "support/core/database_checks.h"
#include "support/core/stored_bills.h"
#include "support/fiscal/journal_check.h"
#include "support/fiscal/till_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class ClosingRun : public EngineTest<TillRig> {
public:
    Closing close(ClosingPlace place = ClosingPlace::Register)
    {
        return *findClosing(db, RunZAbschlag(services, place));
    }

    void openTable(Id table, Id level, double amount, double discountPercent = 0)
    {
        OpenTable order = InsertTisch(services, {table, table, level});
        order.discountPercent = discountPercent;
        updateOpenTable(db, order);
        addLine(table, articleLine("Pils", 1, amount));
    }

    QStringList openTablesOf(const Closing& closing)
    {
        return sectionOf(FillZReportList(services, closing.Nr, ZReportKind::Journal), "Offene Tische");
    }
};
ON_BOTH_ENGINES(ClosingRun);

TEST_P(ClosingRun, LeavesNoTraceWhereverItFails)
{
    bookBill({articleLine("Pils", 2, 4.50)});
    openTable(3, 0, 20);
    savePendingCashCount(db, {{0, 0, 0, 0, 0, 0, 1}});
    settings.SetINIValue(setting::Bonnummer, "17");
    const qsizetype auditRows = services.audit.actions().size();

    expectAllOrNothing(db, [&] {
        EXPECT_EQ(settings.GetINIValue(setting::Bonnummer), "17");
        RunZAbschlag(services, ClosingPlace::Register);
    });

    const QString made = "erstellt Z-Abschlag 1: von 11.03.2026 12:00:00 bis 11.03.2026 12:00:00";
    EXPECT_THAT(services.audit.actions().mid(auditRows), ElementsAre("ZAbschlag erstellen 1", made, made));
    EXPECT_EQ(settings.GetINIValue(setting::Bonnummer), "0");
    EXPECT_EQ(cashCountOf(db, 1)->total(), 500);
    EXPECT_FALSE(pendingCashCount(db));
    expectSoundJournal(db);
}

TEST_P(ClosingRun, TakesNumberStartAndBillsFromTheDatabaseWhateverTheClocksSay)
{
    TillRig other(*this, 2);
    bookBill({articleLine("Pils", 1, 100)});
    RunZAbschlag(other.services, ClosingPlace::Register);
    db.execute("INSERT INTO tbl_zabschlag (Nr, DatumBis, Kassenbestand) VALUES (9, ?, 100)", {clock.now()});
    for (const int hours : {-30, 60}) {
        other.clock.set(clock.now().addSecs(hours * 3600));
        other.bookBill({articleLine("Pils", 1, 4.50)});
    }
    bookBill({articleLine("Pils", 1, 1)}); // in the closing's own second

    EXPECT_EQ(readCashBalance(services).dblZSoll.cents(), 11000);
    const Closing closing = close(ClosingPlace::Office);
    EXPECT_EQ(closing.Nr, 10);
    EXPECT_EQ(closing.Startgeld, 100);
    EXPECT_EQ(closing.Kassenbestand, 110);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_bestellungen WHERE Zabschlag = 10").integer(), 3);
    EXPECT_EQ(db.value("SELECT Z_SE_ZAHLUNGEN FROM Stamm_Abschluss WHERE Z_NR = 10").number(), 10);

    const Closing empty = close();
    EXPECT_EQ(empty.TotalSum, 0);
    EXPECT_EQ(empty.Kassenbestand, 110);
}

TEST_P(ClosingRun, HalfPortionsCountAsTheirBillsChargedThem)
{
    double taken = 0;
    for (int bill = 0; bill < 2; ++bill)
        taken += bookBill({articleLine("Wein", 0.5, 4.35)}).total;
    ASSERT_EQ(toCents(taken), 436);

    EXPECT_EQ(readCashBalance(services).dblZSoll.cents(), 436);
    const Closing closing = close();
    EXPECT_THAT((std::array{closing.TotalSum, closing.TotalSumBar, closing.Kassenbestand,
                            db.value("SELECT Z_SE_BARZAHLUNGEN FROM Stamm_Abschluss").number()}),
                testing::Each(4.36));
    EXPECT_THAT(wordsOf(FillZReportList(services, closing.Nr, ZReportKind::JustClosed)),
                testing::IsSupersetOf({"Umsatz brutto:|4,36 EUR", "Gesamt:|4,36 EUR", "Gesamt Speisen:|4,36 EUR",
                                       "Kassenendbestand (Soll):|4,36 EUR"}));
}

TEST_P(ClosingRun, RecordsTheOpenTablesWithTheDiscountOnlyInTheOffice)
{
    openTable(7, 0, 20, 10);
    openTable(3, 0, 5);
    insertOpenTable(db, OpenTable{}); // a reservation
    db.execute("INSERT INTO tbl_tisch_settings (t_Nr, t_name) VALUES (3, 'Stammtisch')");
    EXPECT_THAT(openTablesOf(close()), ElementsAre("Tisch: Stammtisch|5,00 EUR", "Tisch: 7|20,00 EUR"));
    EXPECT_THAT(openTablesOf(close(ClosingPlace::Office)),
                ElementsAre("Tisch: Stammtisch|5,00 EUR", "Tisch: 7|18,00 EUR"));

    settings.SetINIValue(setting::TischFunktion, "1");
    db.execute("INSERT INTO TBL_TISCH_EBENE (E_OID, E_NAME) VALUES (1, 'Garten')");
    db.execute("INSERT INTO TBL_EBENE_DETAILS (ED_OID, E_ID, ED_NAME) VALUES (101, 1, 'G1'), (102, 1, 'G2')");
    openTable(102, 1, 2);
    openTable(101, 1, 1);
    EXPECT_THAT(openTablesOf(close()), ElementsAre("Ebene: Garten", "Tisch: G1|1,00 EUR", "Tisch: G2|2,00 EUR"));
}

/// A day with something in every section of the Z report, its size growing with `scale`.
class BusyDay : public ClosingRun {
public:
    void trade(int scale)
    {
        for (int index = 1; index <= scale; ++index) {
            OrderLine dish = articleLine("Suppe " + QString::number(index), index, 3.5 + index, reducedVat);
            dish.categoryId = index;
            OrderLine drink = articleLine("Pils", 1, 4.20);
            drink.categoryId = scale + index;
            Payment terms;
            if (index % 2 == 0)
                terms.method = cardMethod();
            terms.tip = index;
            const Bill bill = bookBill({dish, drink}, terms);
            if (index == scale)
                SaveStornoBon(till, {bill.id, allVoidReasons(db).front().id});
            openTable(10 * scale + index, 0, 2.5 * index, 5 * index);
            const VoidReason reason = allVoidReasons(db).at(index % 2);
            WriteMonitoring(services, {MonitoringMode::AtOnce, "Cola", {}, 2.1, double(index)});
            WriteMonitoring(services, {MonitoringMode::AfterSaldo, "Wein", reason, 5.3, 1});
        }
        sellVoucher(10 * scale);
        savePendingCashCount(db, {{0, 0, 0, 0, 0, scale, 1}});
        clock.advance(std::chrono::minutes(1));
    }

    /// The statements of a closing and its printed report that wait for an answer: on a server, its round trips.
    qint64 readsOfClosing()
    {
        const QStringList statements =
            statementsOf(db, [&] { FillZReportList(services, closeOpenPeriod(services, ClosingPlace::Register)); });
        return std::ranges::count_if(statements, [](const QString& sql) {
            return sql.startsWith("SELECT") || sql.contains(" RETURNING ") || sql == "COMMIT";
        });
    }
};
ON_BOTH_ENGINES(BusyDay);

TEST_P(BusyDay, PrintsTheReportOfTheClosingAsItWasStored)
{
    trade(3);
    const JustClosedPeriod closed = closeOpenPeriod(services, ClosingPlace::Register);
    const auto rendered = [](const ReportRows& rows) {
        QStringList lines;
        for (const ReportRow& row : rows)
            lines << QString("%1|%2|%3|%4").arg(row.category, row.label, row.value).arg(int(row.look));
        return lines;
    };
    const QStringList printed = rendered(FillZReportList(services, closed));
    EXPECT_EQ(printed, rendered(FillZReportList(services, closed.closing.Nr, ZReportKind::JustClosed)));
    for (const char* section :
         {"Offene Tische", "Sofort Storno", "Storno nach Saldo", "Warenrückgabe", "Gutscheine", "Zählprotokoll"})
        EXPECT_TRUE(printed.join(u'\n').contains(section)) << section;
}

TEST_P(BusyDay, AsksNoMoreOfTheDatabaseForMoreOrdersCategoriesRatesAndVoids)
{
    trade(1);
    const qint64 quiet = readsOfClosing();
    trade(4);
    EXPECT_EQ(readsOfClosing(), quiet);
}

using ClosingCost = RigTest<TillRig>;

TEST_F(ClosingCost, NeitherClosingNorItsReportsReadTheHistory)
{
    bookBill({articleLine("Pils", 1, 4.50)});
    const auto work = [&] {
        readCashBalance(services);
        FillXAbschlag(services, OperatorFigures::OpenPeriod);
        FillXAbschlag(services, OperatorFigures::Month);
        FillZReportList(services, closeOpenPeriod(services, ClosingPlace::Register));
        FillZReportList(services, GetNextZAbschlagNr(db) - 1, ZReportKind::JustClosed);
    };
    EXPECT_THAT(historyScansOf(db, work), ElementsAre());
}

} // namespace
} // namespace morvel
