#include "closing/revenue/revenue.h"

#include "closing/revenue/cells_alike.h"

#include "core/db/database.h"
#include "core/db/dialect.h"
#include "core/db/lines_alike.h"
#include "core/failure.h"
#include "core/records/bills.h"
#include "core/records/line_kind.h"
#include "core/records/printer_group.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace morvel {
namespace {

constexpr int tipPlaces = 6; ///< as `Sum` keeps them

/// What a line needs to know of its bill.
struct BillFacts {
    Traits traits;
    bool deposit = false;
    bool withdrawal = false;
    bool cash = false;
    MethodFigures* method = nullptr;
};

struct LineFacts {
    LineKind kind;
    Traits traits;
    Id category = 0;
    Id voidReason = 0;
    PrinterGroup group;
    Sum rate;
    Bucket figures;
};

/// Sorts bills and lines into the buckets. The classes overlap: a line goes into every one it belongs to.
class Tally {
public:
    explicit Tally(const RevenueRules& rules) : rules(rules) {}
    Tally(const Tally&) = delete;
    Tally(Tally&&) = default;

    /// A group of bills alike, with their count and the sums of their guests and tips; or one bill, by its `BillId`.
    void addBills(const Row& row);
    /// A group of lines alike, of bills alike, with their count; or one line of the bill of its `BillId`.
    void addLines(const Row& row);

    Revenue revenue;

private:
    void addToSales(const BillFacts& bill, const LineFacts& line);
    void addToPayments(const BillFacts& bill, const LineFacts& line);
    void addToKind(const LineFacts& line);
    void addToVoids(const LineFacts& line);

    BillFacts factsOf(const Row& row);

    RevenueRules rules;
    std::unordered_map<Id, BillFacts> bills; ///< those read one by one
};

/// What the statements call a bill's kind, from its `Artikel`.
enum class BillKind { Unknown = 0, Cancellation = 1, VoucherSale = 2, Other = 3 };

BillFacts Tally::factsOf(const Row& row)
{
    BillFacts bill{.traits = {},
                   .deposit = row["Eingabe"].flag(),
                   .withdrawal = row["Ausgabe"].flag(),
                   .cash = row["CASHNr"].integer() == 1,
                   .method = &revenue.methods[row["Cashmode"].text()]};
    const auto kind = row["Kind"].as<BillKind>();
    bill.traits.setFlag(Trait::Cancellation, kind == BillKind::Cancellation);
    bill.traits.setFlag(Trait::VoucherBill, kind == BillKind::VoucherSale);
    bill.traits.setFlag(Trait::CashMovement, bill.deposit || bill.withdrawal);
    return bill;
}

void Tally::addBills(const Row& row)
{
    const BillFacts bill = factsOf(row);
    const qint64 count = row["Bills"].integer();
    if (row["Kind"].as<BillKind>() != BillKind::Unknown &&
        !bill.traits.testAnyFlags(Trait::Cancellation | Trait::CashMovement))
        revenue.bills += static_cast<int>(count);
    if (!bill.traits.testAnyFlags(rules.noGuests))
        revenue.guests += row["Guests"].integer() + rules.guestsWhenUnknown * row["UnknownGuests"].integer();
    const Sum tips(fromUnits(row["TipUnits"].integer(), tipPlaces));
    revenue.tips += tips;
    bill.method->tips += tips;
    if (bill.cash)
        revenue.cashTips += tips;
    if (!bill.traits.testAnyFlags(rules.noPayment))
        bill.method->bills += static_cast<int>(count);
    if (const Id id = row["BillId"].integer(); id != 0)
        bills.emplace(id, bill);
}

void Tally::addLines(const Row& row)
{
    const Id billId = row["BillId"].integer();
    const auto found = bills.find(billId);
    if (billId != 0 && found == bills.end())
        return; // another register booked it after the bills were read
    const BillFacts bill = billId != 0 ? found->second : factsOf(row);
    const double rate = row["ProdTax"].number();
    const LineKind kind = lineKindOf(row["PLU"].text());
    const int count = static_cast<int>(row["Lines"].integer());
    LineFacts line{
        .kind = kind,
        .traits = bill.traits,
        .category = row["CatID"].integer(),
        .voidReason = row["StornoID"].integer(),
        .group = row["Mode"].as<PrinterGroup>(),
        .rate = Sum(rate),
        .figures = Bucket::ofReceiptLine(kind, row["ProdVol"].number(), row["ProdPrice"].number(), rate).times(count)};
    line.traits.setFlag(Trait::VoidReason, line.voidReason != 0);
    line.traits.setFlag(Trait::VoidedLater, row["Storno"].flag());

    revenue.lines += count;
    addToSales(bill, line);
    addToPayments(bill, line);
    addToKind(line);
    addToVoids(line);
}

void Tally::addToSales(const BillFacts& bill, const LineFacts& line)
{
    if (line.group == PrinterGroup::Kitchen)
        revenue.food.add(line.figures);
    else if (line.group == PrinterGroup::Counter)
        revenue.drinks.add(line.figures);

    if (line.traits.testFlag(Trait::CashMovement) || tradesVoucher(line.kind) || line.kind == LineKind::VoucherRedeemed)
        return;
    if (!(rules.keepsOutsideCategoryApart && line.category == outsideCategories))
        revenue.categories[line.category].add(line.figures, line.traits.testAnyFlags(rules.voidInCategory));
    revenue.rates[line.rate].add(line.figures);
    if (line.kind == LineKind::Tip)
        return;
    revenue.sales.add(line.figures);
    (bill.cash ? revenue.cashSales : revenue.otherSales).add(line.figures);
    if (!line.traits.testAnyFlags(rules.noItem))
        revenue.items.add(line.figures);
}

void Tally::addToPayments(const BillFacts& bill, const LineFacts& line)
{
    const bool inDrawer = bill.cash && line.kind != LineKind::Tip; // a tip gets there through its bill
    if (inDrawer)
        revenue.cash.add(line.figures);
    if (bill.deposit)
        revenue.deposits.add(line.figures);
    if (bill.withdrawal)
        revenue.withdrawals.add(line.figures);

    if (tradesVoucher(line.kind)) {
        bill.method->voucherSales.add(line.figures);
    } else if (!line.traits.testFlag(Trait::CashMovement)) {
        bill.method->payments.add(line.figures);
        bill.method->rates[line.rate].add(line.figures);
        if (inDrawer)
            revenue.cashPayments.add(line.figures);
    }
}

void Tally::addToKind(const LineFacts& line)
{
    const bool isVoid = line.traits.testAnyFlags(rules.voidInLineKind);
    switch (line.kind) {
    case LineKind::CustomerDiscount: return revenue.discounts.add(line.figures, isVoid);
    case LineKind::FreeItem: return revenue.freeItems.add(line.figures, isVoid);
    case LineKind::VoucherSold: return revenue.vouchersSold.add(line.figures);
    case LineKind::VoucherSaleCancelled: return revenue.vouchersCancelled.add(line.figures);
    case LineKind::VoucherRedeemed: return revenue.vouchersRedeemed.add(line.figures);
    case LineKind::ArticleDiscount: return revenue.articleDiscounts.add(line.figures);
    case LineKind::SubtotalDiscount: return revenue.subtotalDiscounts.add(line.figures);
    default: return;
    }
}

void Tally::addToVoids(const LineFacts& line)
{
    if (line.kind == LineKind::VoucherSaleCancelled)
        return; // it was never revenue; the voucher section reports it
    if (line.voidReason != 0)
        revenue.voidReasons[line.voidReason].add(line.figures);
    if (line.traits.testAnyFlags(rules.voidInTotals))
        revenue.voids.add(line.figures);
}

constexpr const char* linesOfBills = " FROM tbl_bestellungen b JOIN tbl_vwaren v ON v.BonNr = b.ID WHERE ";

/// What a bill's facts depend on; `Artikel` itself may be an address of its own on each bill. Only a G folds to a g,
/// so the text is only folded where it starts with one; the blank of a plain bill, nearly every one, is told first.
const QString billColumns = QString("CASE WHEN b.Artikel IS NULL THEN 0 WHEN b.Artikel = '%1' THEN 1 "
                                    "WHEN b.Artikel = ' ' THEN 3 WHEN substr(b.Artikel, 1, 1) NOT IN ('G', 'g') THEN 3 "
                                    "WHEN fold(substr(b.Artikel, 1, 9)) = 'gutschein' THEN 2 ELSE 3 END AS Kind, "
                                    "b.Eingabe, b.Ausgabe, b.CASHNr, b.Cashmode")
                                .arg(cancellationBillText);
constexpr const char* billGroups = "Kind, b.Eingabe, b.Ausgabe, b.CASHNr, b.Cashmode";

/// The columns of a bill that its lines and its sums need, after its key: `billColumns`, then the guests and the tips
/// in millionths.
const QString billFigures = "CASE WHEN b.GastMenge IS NULL THEN 0 ELSE b.GastMenge END AS Guests, "
                            "CASE WHEN b.GastMenge IS NULL THEN 1 ELSE 0 END AS UnknownGuests";

/// Bills alike and lines alike of bills alike, summed by the program as they come, in any order: for an engine that
/// hands out rows one by one faster than it sorts or groups them. A line with a half unit spoils the sum, as its order
/// counts.
class SumsAlike {
public:
    /// Reads the bills of `sql`, which selects the bill's key, `billColumns`, `billFigures` and the tip in millionths
    /// as `TipUnits`: counted alike in SQLite, unless a cell must be read as the program reads it.
    void readBills(Database& db, const QString& sql, const Values& values)
    {
        std::optional<CountedBills> counted =
            billClassesIn(db.value("SELECT bill_classes(ID, Kind, Eingabe, Ausgabe, CASHNr, Cashmode, Guests, "
                                   "UnknownGuests, TipUnits) FROM (" +
                                       sql + ")",
                                   values));
        if (!counted)
            return readEachBill(db, sql, values);
        std::vector<int> numbers; // of the classes counted
        for (const BillsOfClass& kind : counted->classes) {
            const int number =
                numberOf({kind.kind, kind.deposit, kind.withdrawal, kind.cash, methods.numberOf(kind.method)});
            numbers.push_back(number);
            BillSums& sums = bills[static_cast<std::size_t>(number)];
            sums.count += kind.bills;
            sums.last = std::max(sums.last, kind.last);
            sums.guests += kind.guests;
            sums.unknownGuests += kind.unknownGuests;
            sums.tipUnits += kind.tipUnits;
        }
        for (auto& [id, number] : counted->bills)
            number = numbers.at(static_cast<std::size_t>(number));
        billClasses = BillClasses(counted->bills);
    }

    /// The same, with each bill read by the program.
    void readEachBill(Database& db, const QString& sql, const Values& values)
    {
        std::vector<std::pair<Id, int>> read; // each bill's key and class
        db.forEachCells(sql, values, [&](const Cells& bill) {
            const int number = numberOf(
                {bill.integer(1), bill.integer(2), bill.integer(3), bill.integer(4), methods.numberOf(bill, 5)});
            BillSums& sums = bills[static_cast<std::size_t>(number)];
            const Id id = bill.integer(0);
            ++sums.count;
            sums.last = std::max(sums.last, id);
            sums.guests += bill.integer(6);
            sums.unknownGuests += bill.integer(7);
            sums.tipUnits += bill.integer(8);
            read.emplace_back(id, number);
        });
        billClasses = BillClasses(read);
    }

    /// Counts the lines of the bills read in SQLite, with `from` after the lines' columns and `values` after the bills;
    /// false if one has a half unit, none if a cell must be read as the program reads it.
    std::optional<bool> countLines(Database& db, const QString& from, Values values)
    {
        values.insert(values.begin(), billClasses.bound());
        const std::optional<std::vector<LinesOfClass>> counted = linesOfClassesIn(
            db.value("SELECT lines_alike(?, v.BonNr, v.PLU, v.CatID, v.StornoID, v.Storno, v.Mode, v.ProdVol, "
                     "v.ProdPrice, v.ProdTax)" +
                         from,
                     values));
        if (!counted)
            return std::nullopt;
        if (std::ranges::any_of(*counted, [](const LinesOfClass& kind) { return hasHalfUnit(kind.quantity); }))
            return false;
        for (const LinesOfClass& kind : *counted)
            lines[{kind.billClass, plus.numberOf(kind.plu), kind.category, kind.voidReason, kind.voided, kind.group,
                   kind.quantity, kind.price, kind.rate}] += kind.lines;
        return true;
    }

    /// Reads the lines of `sql`, which selects the bill's key and then the columns of `LineKey` in their order; false
    /// if one has a half unit.
    bool readLines(Database& db, const QString& sql, const Values& values)
    {
        bool halfUnit = false;
        Id lastBill = 0;
        int lastClass = -1;
        db.forEachCells(sql, values, [&](const Cells& line) {
            if (halfUnit)
                return;
            const Id billId = line.integer(0);
            if (billId != lastBill || lastClass < 0) { // a bill's lines come one after the other
                lastBill = billId;
                lastClass = billClasses.of(billId);
            }
            if (lastClass < 0)
                return; // not selected, or another register booked it after the bills were read
            const double quantity = line.number(6);
            if (hasHalfUnit(quantity)) {
                halfUnit = true;
                return;
            }
            ++lines[{lastClass, plus.numberOf(line, 1), line.integer(2), line.integer(3), line.integer(4),
                     line.integer(5), quantity, line.number(7), line.number(8)}];
        });
        return !halfUnit;
    }

    qint64 lastBill() const
    {
        qint64 last = 0;
        for (const BillSums& sums : bills)
            last = std::max(last, sums.last);
        return last;
    }

    /// The keys between which the bills read lie, where they fill at least half of that range: then the lines are
    /// read faster along the index of the bill's key alone than joined bill by bill, and those of bills not read are
    /// left out as they come.
    std::optional<std::pair<Id, Id>> closeKeys() const { return billClasses.closeKeys(); }

    /// Hands out each group of bills as a row of the statement that sums bills alike.
    void eachBills(const std::function<void(const Row&)>& use) const
    {
        const auto names =
            std::make_shared<const Row::Names>(Row::Names{"Kind", "Eingabe", "Ausgabe", "CASHNr", "Cashmode", "BillId",
                                                          "Bills", "Guests", "UnknownGuests", "TipUnits"});
        for (const auto& [bill, number] : classes) {
            const BillSums& sums = bills[static_cast<std::size_t>(number)];
            use(Row(names, {Value(bill.kind), Value(bill.deposit), Value(bill.withdrawal), Value(bill.cash),
                            Value(methods.text(bill.method)), Value(0), Value(sums.count), Value(sums.guests),
                            Value(sums.unknownGuests), Value(sums.tipUnits)}));
        }
    }

    /// Hands out each group of lines as a row of the statement that sums lines alike.
    void eachLines(const std::function<void(const Row&)>& use) const
    {
        std::vector<const BillClass*> byNumber(classes.size());
        for (const auto& [kind, number] : classes)
            byNumber[static_cast<std::size_t>(number)] = &kind;
        const auto names = std::make_shared<const Row::Names>(
            Row::Names{"BillId", "Kind", "Eingabe", "Ausgabe", "CASHNr", "Cashmode", "PLU", "CatID", "StornoID",
                       "Storno", "Mode", "ProdVol", "ProdPrice", "ProdTax", "Lines"});
        for (const auto& [line, count] : lines) {
            const BillClass& bill = *byNumber[static_cast<std::size_t>(line.bill)];
            use(Row(names, {Value(0), Value(bill.kind), Value(bill.deposit), Value(bill.withdrawal), Value(bill.cash),
                            Value(methods.text(bill.method)), Value(plus.text(line.plu)), Value(line.category),
                            Value(line.voidReason), Value(line.voided), Value(line.group), Value(line.quantity),
                            Value(line.price), Value(line.rate), Value(count)}));
        }
    }

private:
    struct BillClass {
        qint64 kind, deposit, withdrawal, cash;
        int method;
        bool operator==(const BillClass&) const = default;
    };

    /// The number of a class of bills, new where it was not seen yet.
    int numberOf(const BillClass& kind)
    {
        const auto [found, added] = classes.try_emplace(kind, static_cast<int>(classes.size()));
        if (added)
            bills.emplace_back();
        return found->second;
    }

    struct BillSums {
        qint64 count = 0, last = 0, guests = 0, unknownGuests = 0, tipUnits = 0;
    };
    struct LineKey {
        int bill;
        int plu;
        qint64 category, voidReason, voided, group;
        double quantity, price, rate;
        bool operator==(const LineKey&) const = default;
    };
    struct Hash {
        std::size_t operator()(const BillClass& bill) const
        {
            return hashOfAll(bill.kind, bill.deposit, bill.withdrawal, bill.cash, bill.method);
        }
        std::size_t operator()(const LineKey& line) const
        {
            return hashOfAll(line.bill, line.plu, line.category, line.voidReason, line.voided, line.group,
                             line.quantity, line.price, line.rate);
        }
    };

    TextNumbers methods;
    TextNumbers plus;
    std::unordered_map<BillClass, int, Hash> classes;
    std::vector<BillSums> bills; ///< by class
    BillClasses billClasses;
    std::unordered_map<LineKey, qint64, Hash> lines;
};

std::vector<Revenue> revenuesOf(std::vector<Tally>& tallies)
{
    std::vector<Revenue> revenues;
    for (Tally& tally : tallies)
        revenues.push_back(std::move(tally.revenue));
    return revenues;
}

} // namespace

MethodFigures Revenue::method(const QString& name) const
{
    const auto found = methods.find(name);
    return found == methods.end() ? MethodFigures{} : found->second;
}

Revenue CalcUmsatz(Database& db, const BillSelection& selection, const RevenueRules& rules)
{
    return std::move(CalcUmsatz(db, selection, {rules}).front());
}

std::vector<Revenue> CalcUmsatz(Database& db, const BillSelection& selection, std::initializer_list<RevenueRules> rules)
{
    if (rules.size() == 0 || std::ranges::any_of(rules, [&](const RevenueRules& each) {
            return each.skipUnnamedLines != rules.begin()->skipUnnamedLines;
        }))
        throw ProgramError("revenue rules read from one query must agree on unnamed lines");
    const BillCondition selected = conditionFor(selection);
    std::vector<Tally> tallies(rules.begin(), rules.end());
    // Where the engine sums groups fast, bills and lines that count alike are summed in the statements, so that only
    // a few rows reach the program; else the program sums the bills and the lines alike as they come. Tips are
    // summed in millionths, as `Sum` adds them.
    const bool alikeByProgram = !db.dialect().sumsGroups() && !LinesOneByOne::held();
    const bool grouped = db.dialect().sumsGroups() && !LinesOneByOne::held();
    const QString tipUnits = QString("CAST(ROUND(COALESCE(b.Trinkgeld, 0) * %1) AS BIGINT)")
                                 .arg(QString::number(std::pow(10, tipPlaces), 'f', 0));
    const QString billSums =
        grouped ? "0 AS BillId, COUNT(*) AS Bills, MAX(b.ID) AS LastBill, "
                  "SUM(CASE WHEN b.GastMenge IS NULL THEN 0 ELSE b.GastMenge END) AS Guests, "
                  "SUM(CASE WHEN b.GastMenge IS NULL THEN 1 ELSE 0 END) AS UnknownGuests, "
                  "CAST(SUM(" +
                      tipUnits + ") AS BIGINT) AS TipUnits"
                : "b.ID AS BillId, 1 AS Bills, b.ID AS LastBill, " + billFigures + ", " + tipUnits + " AS TipUnits";
    qint64 lastBill = 0;
    const auto addBills = [&](const Row& bills) {
        for (Tally& tally : tallies)
            tally.addBills(bills);
    };
    SumsAlike alike;
    if (alikeByProgram) {
        alike.readBills(db,
                        QString("SELECT b.ID, %1, %2, %3 AS TipUnits FROM tbl_bestellungen b WHERE %4")
                            .arg(billColumns, billFigures, tipUnits, selected.sql),
                        selected.values);
        alike.eachBills(addBills);
        lastBill = alike.lastBill();
    } else {
        db.forEach(QString("SELECT %1, %2 FROM tbl_bestellungen b WHERE %3").arg(billColumns, billSums, selected.sql) +
                       (grouped ? QString(" GROUP BY %1 ORDER BY %1").arg(billGroups) : QString()),
                   selected.values, [&](const Row& bills) {
                       lastBill = std::max(lastBill, bills["LastBill"].integer());
                       addBills(bills);
                   });
    }
    // Another register's bill after those read is left out of the lines too.
    Values values = selected.values;
    values.emplace_back(lastBill);
    const QString lineColumns = "v.PLU, v.CatID, v.StornoID, v.Storno, v.Mode, v.ProdVol, v.ProdPrice, v.ProdTax";
    const QString unnamedLines = rules.begin()->skipUnnamedLines ? " AND v.ProdName IS NOT NULL" : "";
    const QString linesSelected = linesOfBills + selected.sql + unnamedLines + " AND b.ID <= ?";
    const auto add = [&](const Row& lines) {
        for (Tally& tally : tallies)
            tally.addLines(lines);
    };
    if (grouped) {
        const std::vector<Row> groups =
            db.list(QString("SELECT 0 AS BillId, %1, %2, COUNT(*) AS Lines, %3 AS HalfUnits")
                            .arg(billColumns, lineColumns, halfUnitLines) +
                        linesSelected + " GROUP BY " + billGroups + ", " + lineColumns,
                    values, [](const Row& row) { return row; });
        if (std::ranges::none_of(groups, [](const Row& group) { return group["HalfUnits"].integer() != 0; })) {
            std::ranges::for_each(groups, add);
            return revenuesOf(tallies);
        }
    }
    const auto closeKeys = alikeByProgram ? alike.closeKeys() : std::nullopt;
    // Where the bills lie close, their lines are read along the index by bill alone.
    const QString linesFrom =
        closeKeys ? " FROM tbl_vwaren v WHERE v.BonNr BETWEEN ? AND ?" + unnamedLines : linesSelected;
    const Values linesValues = closeKeys ? Values{Value(closeKeys->first), Value(closeKeys->second)} : values;
    // SQLite counts the lines alike itself, unless a cell must be read as the program reads it.
    const std::optional<bool> counted = alikeByProgram ? alike.countLines(db, linesFrom, linesValues) : std::nullopt;
    if (alikeByProgram &&
        (counted ? *counted : alike.readLines(db, "SELECT v.BonNr, " + lineColumns + linesFrom, linesValues))) {
        alike.eachLines(add);
        return revenuesOf(tallies);
    }
    // The order matters to the counters that are rounded after each line. Bills read one by one give their facts
    // to their lines by key; those summed, by the columns they were summed by. Every line may come, so a server
    // hands them over through a cursor.
    const bool billsByKey = !grouped && !alikeByProgram;
    db.forEachOfMany("SELECT " + (billsByKey ? QString("v.BonNr AS BillId") : "0 AS BillId, " + billColumns) + ", " +
                         lineColumns + ", 1 AS Lines" + linesSelected + " ORDER BY COALESCE(v.CatID, 0), v.ID",
                     values, add);
    return revenuesOf(tallies);
}

std::vector<Sum> vatRatesOf(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    return db.list(QString("SELECT DISTINCT v.ProdTax") + linesOfBills + selected.sql +
                       " AND v.ProdTax IS NOT NULL ORDER BY v.ProdTax",
                   selected.values, [](const Row& row) { return Sum(row.at(0).number()); });
}

} // namespace morvel
