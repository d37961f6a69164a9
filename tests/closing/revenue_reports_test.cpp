#include "closing/article_report.h"
#include "closing/cash_journal.h"
#include "closing/closing_run.h"
#include "closing/revenue/month_report.h"
#include "closing/revenue/operator_report.h"
#include "closing/revenue/z_report.h"
#include "closing/sales_statistics.h"
#include "closing/table_report.h"
#include "closing/void_report.h"
#include "core/records/closings.h"
#include "core/records/monitoring.h"
#include "core/records/programming_protocol.h"
#include "core/records/stock.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"
#include "support/core/stored_bills.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class RevenueReports : public EngineTest<CoreRig> {
public:
    QDateTime at(int day, int hour, int minute = 0, int second = 0, int month = 2) const
    {
        return {QDate(2024, month, day), QTime(hour, minute, second)};
    }

    void sale(double price, const QDateTime& date, Id personalId = 2)
    {
        storeBill(services, {.lines = {{1, price}}, .personalId = personalId, .date = date});
    }

    QStringList operatorTotals(const BillSelection& selection, const QString& name = "Kellner")
    {
        return wordsOf(FillBedienerReport(services, selection, name).totals);
    }

    QStringList monthOf(QDate month, MonthBlocks blocks = MonthBlocks::WithCategories)
    {
        return wordsOf(FillMonatsReport(services, month, blocks));
    }
};
ON_BOTH_ENGINES(RevenueReports);

TEST_P(RevenueReports, EachReportKeepsItsOwnBounds)
{
    sale(1, at(1, 0));
    sale(2, at(29, 23, 59, 59));
    sale(4, at(1, 0, 0, 0, 3));
    sale(8, at(10, 12), 3);

    EXPECT_THAT(monthOf(QDate(2024, 2, 17)),
                IsSupersetOf({"Monat: Februar", "von: 01.02.2024 00:00:00", "bis: 29.02.2024 23:59:59",
                              "Umsatz brutto:|11,00 EUR", "Anzahl Rechnungen:|3"}));

    const struct {
        BillSelection selection;
        const char* head;
        const char* gross;
    } cases[] = {
        {{.from = at(1, 0), .to = at(29, 23, 59, 59)}, "Bediener: Alle", "Umsatz brutto:|9,00 EUR"}, // [from, to)
        {{.from = at(1, 0), .to = at(1, 0, 0, 0, 3), .personalId = 2}, "Bediener: Kellner", "Umsatz brutto:|3,00 EUR"},
        {{.from = at(2, 0)}, "bis:", "Umsatz brutto:|14,00 EUR"},
        {{}, "von:", "Umsatz brutto:|15,00 EUR"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.gross);
        const OperatorReport report = FillBedienerReport(services, entry.selection, "Kellner");
        EXPECT_THAT(wordsOf(report.totals), IsSupersetOf({entry.head, entry.gross}));
        EXPECT_THAT(wordsOf(report.categories), Contains(entry.head));
    }
}

TEST_P(RevenueReports, VoidsAreTheSalesTakenBackLaterAndCancellationsAddNothing)
{
    db.execute("UPDATE tbl_kategorien SET Catname = 'Hauptgerichte' WHERE ID = 1");
    storeBill(services, {.lines = {{.price = 11.90, .voidedLater = true}, {2, 5.95}, {1, 3, 19, "1", 999999}}});
    storeBill(services, {.lines = {{.price = -11.90, .voidReason = 2}}, .kind = "Storno"});
    storeBill(services, {.lines = {{1, -1.19, 19, "KRT", 1, 2}}});

    const BillSelection all;
    const QStringList totals = operatorTotals(all);
    EXPECT_THAT(totals, IsSupersetOf({"Umsatz brutto:|13,71 EUR", "Storno gesamt:|-11,90 EUR",
                                      "Storno MwSt.:|-1,90 EUR", "Stornierte Artikel:|1", "Anzahl Rechnungen:|2",
                                      "Verkaufte Artikel:|5", "Kundenrabatt gesamt:|1,19 EUR"}));
    EXPECT_THAT(wordsOf(FillBedienerReport(services, all, {}).categories),
                IsSupersetOf({"1 Hauptgerichte|10,71 EUR", "davon Storno:|-11,90 EUR", "Kundenrabatt:|-1,19 EUR",
                              "davon Storno:|1,19 EUR", "Gesamt brutto:|13,71 EUR"}));
    EXPECT_FALSE(wordsOf(FillBedienerReport(services, all, {}).categories).join(u'\n').contains("999999"));

    // The month counts the cancelled sale's own line and the discount with a reason as no item.
    const QStringList month = monthOf(clock.now().date());
    EXPECT_THAT(month, IsSupersetOf({"Umsatz brutto:|13,71 EUR", "Storno gesamt:|-11,90 EUR", "Verkaufte Artikel:|4",
                                     "999999|3,00 EUR", "davon Storno:|-11,90 EUR"}));
}

TEST_P(RevenueReports, LinesAlikeAreSummedAsOneButPartsOfAUnitAreRoundedInTheirOrder)
{
    // The items are rounded after each line, halves to the even number: 0, 1, 2, 2 (2.5), 2 (2.5), then 3, 4, 5.
    storeBill(services, {.lines = {{0.5, 2}, {1, 2}, {1, 2}, {0.5, 2}, {0.5, 2}}, .tip = 0.3, .guests = 2});
    storeBill(services, {.lines = {{1, 2}, {1, 2}}, .method = "EC-Karte", .tip = 0.4});
    storeBill(services, {.lines = {{1, 2}}, .tip = 0.3});
    EXPECT_THAT(operatorTotals({}),
                IsSupersetOf({"Umsatz brutto:|13,00 EUR", "Verkaufte Artikel:|5", "Trinkgeld gesamt:|1,00 EUR",
                              "Anzahl Rechnungen:|3", "Kassenbestand:|9,60 EUR"}));
}

TEST_P(RevenueReports, RateRowsFollowTheVatTableAndTipsCountInRatesAndPaymentsOnly)
{
    storeBill(services, {.lines = {{1, 10.70, 7}, {1, 2, 0, "TRG", 0}}, .tip = 2});
    storeBill(services, {.lines = {{1, 5}, {1, -0.5, 19, "ART"}, {1, -1, 19, "ZWRT"}}, .method = "EC-Karte"});
    db.execute("UPDATE TBL_ZAHLUNG SET ZMNAME = 'EC-Karte' WHERE ZMNAME <> 'Bar'");

    const QStringList month = monthOf(clock.now().date(), MonthBlocks::TotalsOnly);
    EXPECT_THAT(month, IsSupersetOf({"Umsatz brutto:|14,20 EUR", "Brutto zu 7%:|10,70 EUR", "Brutto zu 19%:|3,50 EUR",
                                     "Bar:|1", "Gesamt:|12,70 EUR", "EC-Karte:|1", "Gesamt:|3,50 EUR"}));
    EXPECT_EQ(month.count("Brutto zu 0%:|2,00 EUR"), 3); // three rows of the table have 0 %
    EXPECT_THAT(month, Not(Contains("Warengruppenabrechnung")));

    const QStringList totals = operatorTotals({});
    EXPECT_THAT(totals,
                IsSupersetOf({"Artikelrabatt gesamt:|0,50 EUR", "Zwischensummenrabatt:|1,00 EUR",
                              "Trinkgeld gesamt:|2,00 EUR", "Kassenbestand:|12,70 EUR", "davon MwSt. 7%:|0,70 EUR"}));
}

TEST_P(RevenueReports, TheVoucherSwitchShowsVouchersOrEachMethodsVatOrNeither)
{
    storeBill(services, {.lines = {{1, 30, 0, "GS", 0}}, .kind = "gutschein 7"});
    storeBill(services, {.lines = {{1, 11.90}, {1, -10, 0, "GSA", 0}}});
    const struct {
        const char* value;
        bool vouchers, methodVat;
    } cases[] = {{"1", true, false}, {"0", false, true}, {"2", false, false}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.value);
        settings.SetINIValue(setting::ViewGutschein, entry.value);
        const QStringList totals = operatorTotals({});
        EXPECT_EQ(totals.contains("Gutscheine verkauft:|1"), entry.vouchers);
        EXPECT_EQ(totals.contains("Gutscheine eingelöst:|1"), entry.vouchers);
        EXPECT_EQ(totals.contains("davon mit MwSt.19%:|11,90 EUR"), entry.methodVat);
        EXPECT_EQ(totals.count("davon MwSt.0%:|0,00 EUR"), entry.methodVat ? 6 : 0); // two methods, three rows each
    }
}

TEST_P(RevenueReports, EmptyReferenceTablesLeaveTheirRowsOut)
{
    db.execute("DELETE FROM tbl_Tax");
    db.execute("DELETE FROM TBL_ZAHLUNG");
    db.execute("DELETE FROM tbl_kategorien");
    storeBill(services, {.lines = {{.price = 11.90, .category = 3}}});
    const QStringList month = monthOf(clock.now().date());
    EXPECT_THAT(month, IsSupersetOf({"3|11,90 EUR", "Umsatz brutto:|11,90 EUR"}));
    EXPECT_FALSE(month.join(u'\n').contains("Brutto zu"));
    EXPECT_THAT(operatorTotals({}), IsSupersetOf({"Umsatz brutto:|11,90 EUR", "Kassenbestand:|11,90 EUR"}));
}

TEST_P(RevenueReports, TheOperatorReportsBlockOfLinesWithoutACategoryHasAnEmptyName)
{
    storeBill(services, {.lines = {{.price = 4, .category = 0}}});
    const OperatorReport report = FillBedienerReport(services, {}, "Kellner");
    const auto block = std::ranges::find(report.categories, QString("0"), &ReportRow::category);
    ASSERT_NE(block, report.categories.end());
    EXPECT_EQ(block->label, "");
    EXPECT_EQ(block->value.trimmed(), "4,00 EUR");
}

/// The gross and VAT rows, in total and per rate.
QStringList grossAndVat(const ReportRows& report)
{
    QStringList rows;
    for (const QString& row : wordsOf(report))
        for (const char* label : {"Umsatz brutto:", "MwSt. gesamt:", "Brutto zu ", "davon MwSt. "})
            if (row.startsWith(label))
                rows << row;
    return rows;
}

TEST_P(RevenueReports, TheClosingsOperatorReportAndItsMonthShowTheZReportsGrossAndVat)
{
    const QDateTime day = clock.now().addSecs(-3600);
    storeBill(services,
              {.lines = {{2, 11.90}, {1, 5.35, 7}, {1, -1.19, 19, "KRT"}, {1, 2, 0, "TRG", 0}}, .tip = 2, .date = day});
    storeBill(services, {.lines = {{1, 21.40, 7}}, .method = "EC-Karte", .date = day});
    storeBill(services, {.lines = {{1, 25, 0, "GS", 0}}, .kind = "gutschein 1", .date = day});
    storeBill(services, {.lines = {{1, 30}, {1, -25, 0, "GSA", 0}}, .date = day});
    storeBill(services, {.lines = {{.price = 4.28, .rate = 7, .voidedLater = true}}, .date = day});
    storeBill(services, {.lines = {{.price = -4.28, .rate = 7, .voidReason = 2}}, .kind = "Storno", .date = day});
    storeBill(services, {.lines = {{1, 50, 0, "1", 0}}, .kind = "Einlage", .date = day});
    storeBill(services, {.lines = {{1, -20, 0, "1", 0}}, .kind = "Entnahme", .date = day});
    db.execute("UPDATE TBL_ZAHLUNG SET ZMNAME = 'EC-Karte' WHERE ZMNAME <> 'Bar'");
    const Id number = RunZAbschlag(services, ClosingPlace::Register);
    const Closing closing = *findClosing(db, number);

    const QStringList zReport = grossAndVat(FillZReportList(services, number, ZReportKind::Journal));
    ASSERT_THAT(zReport,
                IsSupersetOf({"Umsatz brutto:|79,36 EUR", "Brutto zu 19%:|52,61 EUR", "davon MwSt. 7%:|1,75 EUR"}));
    const QStringList operatorReport =
        grossAndVat(FillBedienerReport(services, {.from = closing.DatumVon, .to = closing.DatumBis}, {}).totals);
    const QStringList monthReport = grossAndVat(FillMonatsReport(services, day.date(), MonthBlocks::TotalsOnly));
    for (const QString& row : zReport) {
        if (!row.startsWith("Brutto zu ")) { // the operator report has no gross by rate
            EXPECT_THAT(operatorReport, Contains(row));
        }
        EXPECT_THAT(monthReport, Contains(row));
    }
}

TEST_P(RevenueReports, TheCashJournalsPagesByDateAreThoseOfItsWholeListForAShortAndALongPeriod)
{
    // Forty days of bills whose lines are booked hours before or after them, some at the same time as others, so that
    // the lines' order by date is neither that of their bills nor that of their IDs.
    for (int day = 0; day < 40; ++day)
        for (int bill = 0; bill < 4; ++bill)
            storeBill(services, {.lines = {{1, 1}, {2, 2}, {1, 3}},
                                 .personalId = Id(1 + bill % 2),
                                 .date = at(1, 8).addDays(day).addSecs(bill * 3600)});
    for (const Row& line : db.rows("SELECT ID, Date FROM tbl_vwaren"))
        db.execute("UPDATE tbl_vwaren SET Date = ? WHERE ID = ?",
                   {line["Date"].dateTime().addSecs((line["ID"].integer() * 7 % 11 - 5) * 5 * 3600), line["ID"]});

    const auto idsOf = [](const std::vector<JournalLine>& lines) {
        std::vector<Id> ids;
        for (const JournalLine& line : lines)
            ids.push_back(line.id);
        return ids;
    };
    const struct {
        const char* period;
        BillSelection selection;
        bool alongDates; ///< SQLite walks the index of the lines' dates for the first page
    } cases[] = {
        {"five days", {.from = at(10, 0), .to = at(15, 0)}, false},
        {"all but two days", {.from = at(2, 0), .to = at(9, 0, 0, 0, 3)}, true},
        {"those days of one operator", {.from = at(2, 0), .to = at(9, 0, 0, 0, 3), .personalId = 2}, false},
    };
    for (const auto& entry : cases) {
        const Bucket total = journalTotal(db, entry.selection);
        for (const bool descending : {false, true}) {
            const std::vector<Id> whole = idsOf(cashJournalLines(
                db, entry.selection, JournalPage{.order = JournalOrder::Date, .descending = descending}));
            ASSERT_EQ(int(whole.size()), total.lines) << entry.period;
            std::vector<Id> paged;
            for (int offset = 0; offset < total.lines + 100; offset += 100) {
                const JournalPage page{.order = JournalOrder::Date,
                                       .descending = descending,
                                       .offset = offset,
                                       .count = 100,
                                       .selectedLines = total.lines};
                const std::vector<Id> ids = idsOf(cashJournalLines(db, entry.selection, page));
                paged.insert(paged.end(), ids.begin(), ids.end());
            }
            EXPECT_EQ(paged, whole) << entry.period << (descending ? ", descending" : "");
        }
        if (GetParam() == Engine::Sqlite) {
            QStringList plan;
            db.observe([&](const QString& sql, const Values& values) {
                if (sql.startsWith("SELECT v.ID"))
                    for (const Row& step : db.rows("EXPLAIN QUERY PLAN " + sql, values))
                        plan << step["detail"].text();
            });
            cashJournalLines(db, entry.selection,
                             JournalPage{.order = JournalOrder::Date, .count = 100, .selectedLines = total.lines});
            db.observe({});
            EXPECT_EQ(!plan.join(u'\n').contains("TEMP B-TREE"), entry.alongDates)
                << entry.period << plan.join(u'\n').toStdString();
        }
    }
}

TEST_P(RevenueReports, ThePeriodsOfTheReportsAreFoundThroughIndexes)
{
    if (GetParam() != Engine::Sqlite)
        GTEST_SKIP() << "the plans are read on SQLite";
    const QDateTime now = clock.now();
    const BillSelection day{.from = now.addDays(-1), .to = now, .toInclusive = true, .personalId = 2};
    BillSelection byLine = day;
    byLine.stamp = BillSelection::Stamp::Line;
    const BillSelection closing{.closing = 1, .personalId = 2, .stamp = BillSelection::Stamp::Line};
    EXPECT_THAT(historyScansOf(db,
                               [&] {
                                   FillBedienerReport(services, day, {});
                                   FillMonatsReport(services, now.date(), MonthBlocks::WithCategories);
                                   cashJournalLines(db, day, JournalOrder::Article);
                                   voidedLines(db, day, 2);
                                   placeFiguresOf(db, day, TableGrouping::Level);
                                   articleLinesOf(db, byLine);
                                   articleLinesOf(db, closing);
                                   salesByArticle(db, byLine);
                                   salesOfArticleBySlot(db, byLine, "1", SalesSlots::Days);
                                   protocolEntries(db, {now.addDays(-30), now}, ProtocolType::Articles);
                                   voidsOfOperator(db, 2, MonitoringMode::AtOnce);
                               }),
                testing::IsEmpty());
}

} // namespace
} // namespace morvel
