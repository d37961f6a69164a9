#include "closing/article_report.h"
#include "closing/cash_journal.h"
#include "closing/revenue/month_report.h"
#include "closing/revenue/operator_report.h"
#include "closing/sales_statistics.h"
#include "closing/start_charts.h"
#include "closing/table_report.h"
#include "core/db/database.h"
#include "core/services.h"
#include "support/core/core_rig.h"
#include "support/core/stored_bills.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace morvel {
namespace {

/// Where the environment asks for it, every test of the run reads the lines one by one, so that the reports' own
/// tests check those sums against the figures that they expect of the sums of lines alike.
class EveryLineOneByOne : public testing::Environment {
public:
    void SetUp() override { held.emplace(); }
    void TearDown() override { held.reset(); }

private:
    std::optional<LinesOneByOne> held;
};

[[maybe_unused]] const testing::Environment* const everyLineOneByOne =
    std::getenv("MORVEL_LINES_ONE_BY_ONE") ? testing::AddGlobalTestEnvironment(new EveryLineOneByOne) : nullptr;

QString figuresOf(const Bucket& bucket)
{
    QStringList sums;
    for (const Sum& sum :
         {bucket.gross, bucket.vat, bucket.quantity, bucket.wholeQuantity, bucket.linesRounded, bucket.unitPrices})
        sums << QString::number(sum.value(), 'f', 6);
    return sums.join(u' ') + u' ' + QString::number(bucket.lines);
}

/// Every report that sums lines, summed as lines alike or read one by one in their order, must say the same.
class LinesAlike : public EngineTest<CoreRig> {
public:
    const QDateTime first{QDate(2024, 2, 1), QTime(11, 0)};

    QStringList reports()
    {
        const BillSelection all{.from = first, .to = first.addDays(40)};
        QStringList said;
        // All bills, a few days in the middle, and each operator's: of the bills read the lines of some lie far apart,
        // of others close together with those of other operators or other days among them.
        for (const BillSelection& selection :
             {all, BillSelection{.from = first.addDays(2), .to = first.addDays(5)},
              BillSelection{.from = first, .to = first.addDays(40), .personalId = 2},
              BillSelection{.from = first, .to = first.addDays(40), .personalId = 4}}) {
            const OperatorReport operators = FillBedienerReport(services, selection, "Kellner");
            said << wordsOf(operators.totals) << wordsOf(operators.categories);
        }
        said << wordsOf(FillMonatsReport(services, first.date(), MonthBlocks::WithCategories));
        for (const TableGrouping grouping : {TableGrouping::Table, TableGrouping::Level})
            for (const PlaceFigures& place : placeFiguresOf(services.db, all, grouping))
                said << QString("%1 %2 %3: ").arg(int(place.kind)).arg(place.level).arg(place.table) +
                            figuresOf(place.all) + " / " + figuresOf(place.food) + " / " + figuresOf(place.drinks);
        BillSelection byLine = all;
        byLine.stamp = BillSelection::Stamp::Line;
        for (const BillSelection& selection : {all, byLine}) {
            for (const ArticleSales& article : salesByArticle(services.db, selection))
                said << article.plu + u' ' + article.name + u' ' + figuresOf(article.sales) + u' ' +
                            QString::number(article.share);
            for (const ArticleLines& article : articleLinesOf(services.db, selection))
                said << QString("%1 %2 %3: %4 sold, %5 voided")
                            .arg(article.id)
                            .arg(article.plu, article.name)
                            .arg(article.sold, 0, 'f', 6)
                            .arg(article.voided, 0, 'f', 6);
        }
        // The start page's chart of five days, at the window's start, within it and at its end.
        for (const int end : {0, 3, 12, 19, 24})
            for (const DayTaking& day : lastFiveDays(services.db, first.date().addDays(end)))
                said << day.day.toString(Qt::ISODate) + QString(" %1 %2 %3")
                                                            .arg(day.total.value(), 0, 'f', 6)
                                                            .arg(day.food.value(), 0, 'f', 6)
                                                            .arg(day.drinks.value(), 0, 'f', 6);
        return said;
    }

    void expectTheSameOneByOne()
    {
        const QStringList alike = reports();
        const LinesOneByOne oneByOne;
        EXPECT_EQ(alike, reports());
        // The cash journal's totals, summed in the statement, are those of its lines added one by one.
        const BillSelection all{.from = first, .to = first.addDays(40)};
        const auto totalsOf = [](const Bucket& total) {
            return QStringList{QString::number(total.gross.value(), 'f', 6), QString::number(total.vat.value(), 'f', 6),
                               QString::number(total.lines)};
        };
        EXPECT_EQ(totalsOf(journalTotal(services.db, all)),
                  totalsOf(journalTotal(cashJournalLines(services.db, all, JournalOrder::Date))));
    }

    /// Days of bills of every kind, each on a table of a level; lines alike recur, in random order.
    void tradeDays(int days, bool halfUnits)
    {
        std::mt19937 dice(7);
        const auto pick = [&](auto&& choices) { return choices[dice() % std::size(choices)]; };
        const double quantities[] = {1, 1, 2, 3, -1, 0.25, 1.75, 2.2};
        const double halves[] = {0.5, 1.5, -0.5};
        const double prices[] = {2.5, 3.9, 4.35, 12.8, 0.99};
        const double rates[] = {19, 7, 0};
        const char* plus[] = {"1", "2", "17", "KRT", "FREE", "ART", "TRG", "GS", "GSA"};
        const char* kinds[] = {" ", " ", " ", "Gutschein", "Storno-Rechnung"};
        const char* methods[] = {"Bar", "Bar", "EC-Karte"};
        for (int day = 0; day < days; ++day)
            for (int bill = 0; bill < 12; ++bill) {
                StoredBill stored{.kind = pick(kinds),
                                  .method = pick(methods),
                                  .tip = dice() % 4 == 0 ? 0.5 : 0,
                                  .guests = dice() % 5 == 0 ? std::nullopt : std::optional<int>(int(dice() % 4)),
                                  .personalId = Id(2 + dice() % 2),
                                  .date = first.addDays(day).addSecs(bill * 600)};
                for (int line = 0; line < 1 + int(dice() % 5); ++line)
                    stored.lines.push_back({.quantity = halfUnits && dice() % 7 == 0 ? pick(halves) : pick(quantities),
                                            .price = pick(prices),
                                            .rate = pick(rates),
                                            .plu = pick(plus),
                                            .category = Id(dice() % 3),
                                            .voidReason = Id(dice() % 6 == 0 ? 1 + dice() % 2 : 0),
                                            .mode = int(1 + dice() % 2),
                                            .voidedLater = dice() % 9 == 0});
                storeBill(services, stored);
            }
        services.db.update("tbl_bestellungen", {{"TischMode", 1}}, "ID % 4 <> 0", {});
        services.db.update("tbl_bestellungen", {{"EbeneID", 1}}, "ID % 3 = 1", {});
        services.db.update("tbl_bestellungen", {{"EbeneID", 2}}, "ID % 3 = 2", {});
        services.db.update("tbl_bestellungen", {{"TischID", 5}}, "ID % 2 = 0", {});
        services.db.update("tbl_bestellungen", {{"PersonalID", 4}}, "ID % 5 = 0", {});
        services.db.update("tbl_bestellungen", {{"Datum", first.addDays(30)}}, "ID % 7 = 3", {});
    }
};
ON_BOTH_ENGINES(LinesAlike);

TEST_P(LinesAlike, SayOverDaysWhatTheLinesReadOneByOneSay)
{
    tradeDays(20, false);
    expectTheSameOneByOne();
}

TEST_P(LinesAlike, TakeAMissingMethodOrPluForAnEmptyOne)
{
    tradeDays(6, false);
    services.db.update("tbl_bestellungen", {{"Cashmode", std::nullopt}}, "ID % 5 = 0", {});
    services.db.update("tbl_bestellungen", {{"Cashmode", ""}}, "ID % 5 = 1", {});
    services.db.update("tbl_vwaren", {{"PLU", std::nullopt}}, "ID % 7 = 0", {});
    services.db.update("tbl_vwaren", {{"PLU", ""}}, "ID % 7 = 1", {});
    expectTheSameOneByOne();
}

TEST_P(LinesAlike, WithAHalfUnitAreReadInTheirOrder)
{
    expectTheSameOneByOne(); // nothing sold yet
    // The items are rounded after each line: 1, 2 (1.5), 3, 4; each line rounded alone would make 3.
    storeBill(services, {.lines = {{.quantity = 1, .price = 2}, {.quantity = 0.5, .price = 2}}, .date = first});
    storeBill(services, {.lines = {{.quantity = 1, .price = 2}, {.quantity = 1, .price = 2}}, .date = first});
    expectTheSameOneByOne();
    EXPECT_THAT(reports(), testing::Contains("Verkaufte Artikel:|4"));

    tradeDays(8, true);
    expectTheSameOneByOne();
}

TEST_P(LinesAlike, WithAHalfUnitAreHandedOverByAServerThroughACursor)
{
    tradeDays(4, true);
    const BillSelection all{.from = first, .to = first.addDays(40)};
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"sales statistics", [&] { salesByArticle(services.db, all); }},
        {"operator report", [&] { FillBedienerReport(services, all, "Alle"); }},
        {"table report", [&] { placeFiguresOf(services.db, all, TableGrouping::Table); }},
    };
    for (const auto& [name, read] : reads) {
        const Traffic before = db.traffic();
        read();
        const Traffic used = db.traffic() - before;
        // The cursor's snapshot ends with a commit, a round trip that is no statement.
        EXPECT_EQ(used.roundTrips - used.statements, server ? 1 : 0) << name;
    }
}

TEST_P(LinesAlike, CountLinesWithoutAPluOrAFlagAsTheirStatementsDo)
{
    tradeDays(6, false);
    services.db.execute("UPDATE tbl_vwaren SET PLU = NULL WHERE ID % 11 = 0");
    services.db.execute("UPDATE tbl_vwaren SET PLU = '' WHERE ID % 19 = 0");
    services.db.execute("UPDATE tbl_vwaren SET Storno = NULL WHERE ID % 7 = 0");
    services.db.execute("UPDATE tbl_artikel SET PLU = '' WHERE ID = (SELECT MIN(ID) FROM tbl_artikel)");
    expectTheSameOneByOne();
}

TEST_P(LinesAlike, LeaveOutOfTheJournalsTotalsTheLinesOfABillWhoseOperatorIsGone)
{
    tradeDays(4, false);
    services.db.update("tbl_bestellungen", {{"PersonalID", 99}}, "ID % 8 = 0", {});
    expectTheSameOneByOne();
}

TEST_P(LinesAlike, CountPlusOfOtherLettersOrCellsOfOtherKindsAsEachLineReadsThem)
{
    tradeDays(6, false);
    // PLUs alike but for their case, and one whose letters lie beyond ASCII.
    services.db.execute("UPDATE tbl_vwaren SET PLU = 'free' WHERE ID % 5 = 0 AND PLU = 'FREE'");
    services.db.execute("UPDATE tbl_vwaren SET PLU = 'Käse' WHERE ID % 13 = 0");
    expectTheSameOneByOne();
    if (GetParam() != Engine::Sqlite)
        return;
    // SQLite keeps what a column's type cannot take as it comes: bytes as a PLU, a number as a text, a fraction in a
    // column of whole numbers, which the program rounds where SQLite would cut it off; a method may lie beyond ASCII.
    // Each odd cell is put right again before the next, so that each one alone is among cells that could be counted as
    // they are.
    services.db.execute("UPDATE tbl_vwaren SET PLU = 'KRT' WHERE PLU = 'Käse'");
    const std::pair<const char*, const char*> oddCells[] = {
        {"UPDATE tbl_vwaren SET PLU = CAST('17' AS BLOB) WHERE ID % 9 = 0",
         "UPDATE tbl_vwaren SET PLU = '17' WHERE typeof(PLU) = 'blob'"},
        {"UPDATE tbl_vwaren SET ProdVol = '1,25' WHERE ID % 10 = 0",
         "UPDATE tbl_vwaren SET ProdVol = 1.25 WHERE typeof(ProdVol) = 'text'"},
        {"UPDATE tbl_vwaren SET CatID = '1,5' WHERE ID % 8 = 0",
         "UPDATE tbl_vwaren SET CatID = 2 WHERE typeof(CatID) = 'text'"},
        {"UPDATE tbl_vwaren SET Mode = 1.75 WHERE ID % 12 = 0",
         "UPDATE tbl_vwaren SET Mode = 2 WHERE typeof(Mode) = 'real'"},
        {"UPDATE tbl_bestellungen SET CASHNr = '0,7' WHERE ID % 6 = 0",
         "UPDATE tbl_bestellungen SET CASHNr = 1 WHERE typeof(CASHNr) = 'text'"},
        {"UPDATE tbl_bestellungen SET Cashmode = 'Bär' WHERE ID % 7 = 0",
         "UPDATE tbl_bestellungen SET Cashmode = 'Bar' WHERE Cashmode = 'Bär'"},
        {"UPDATE tbl_vwaren SET ProdPrice = NULL WHERE ID % 11 = 0", nullptr}, // which reads as 0
    };
    for (const auto& [odd, putRight] : oddCells) {
        services.db.execute(odd);
        expectTheSameOneByOne();
        if (putRight)
            services.db.execute(putRight);
    }
}

} // namespace
} // namespace morvel
