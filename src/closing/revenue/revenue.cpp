#include "closing/revenue/revenue.h"

#include "core/db/database.h"
#include "core/failure.h"
#include "core/records/bills.h"
#include "core/records/line_kind.h"
#include "core/records/printer_group.h"

#include <algorithm>
#include <unordered_map>

namespace morvel {
namespace {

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

    void addBill(const Row& row);
    void addLine(const Row& row);

    Revenue revenue;

private:
    void addToSales(const BillFacts& bill, const LineFacts& line);
    void addToPayments(const BillFacts& bill, const LineFacts& line);
    void addToKind(const LineFacts& line);
    void addToVoids(const LineFacts& line);

    RevenueRules rules;
    std::unordered_map<Id, BillFacts> bills;
};

void Tally::addBill(const Row& row)
{
    BillFacts bill{.traits = {},
                   .deposit = row["Eingabe"].flag(),
                   .withdrawal = row["Ausgabe"].flag(),
                   .cash = row["CASHNr"].integer() == 1,
                   .method = &revenue.methods[row["Cashmode"].text()]};
    const Value& kind = row["Artikel"];
    bill.traits.setFlag(Trait::Cancellation, namesCancellation(kind.text()));
    bill.traits.setFlag(Trait::VoucherBill, namesVoucherSale(kind.text()));
    bill.traits.setFlag(Trait::CashMovement, bill.deposit || bill.withdrawal);

    if (!kind.isNull() && !bill.traits.testAnyFlags(Trait::Cancellation | Trait::CashMovement))
        ++revenue.bills;
    if (!bill.traits.testAnyFlags(rules.noGuests))
        revenue.guests += row["GastMenge"].isNull() ? rules.guestsWhenUnknown : row["GastMenge"].integer();
    const Sum tip(row["Trinkgeld"].number());
    revenue.tips += tip;
    bill.method->tips += tip;
    if (bill.cash)
        revenue.cashTips += tip;
    if (!bill.traits.testAnyFlags(rules.noPayment))
        ++bill.method->bills;
    bills.emplace(row["ID"].integer(), bill);
}

void Tally::addLine(const Row& row)
{
    const auto found = bills.find(row["BonNr"].integer());
    if (found == bills.end())
        return; // another register booked it after the bills were read
    const BillFacts& bill = found->second;
    const double rate = row["ProdTax"].number();
    const LineKind kind = lineKindOf(row["PLU"].text());
    LineFacts line{.kind = kind,
                   .traits = bill.traits,
                   .category = row["CatID"].integer(),
                   .voidReason = row["StornoID"].integer(),
                   .group = row["Mode"].as<PrinterGroup>(),
                   .rate = Sum(rate),
                   .figures = Bucket::ofReceiptLine(kind, row["ProdVol"].number(), row["ProdPrice"].number(), rate)};
    line.traits.setFlag(Trait::VoidReason, line.voidReason != 0);
    line.traits.setFlag(Trait::VoidedLater, row["Storno"].flag());

    ++revenue.lines;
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
    db.forEach("SELECT ID, Artikel, Eingabe, Ausgabe, CASHNr, Cashmode, Trinkgeld, GastMenge FROM tbl_bestellungen b "
               "WHERE " +
                   selected.sql,
               selected.values, [&](const Row& bill) {
                   for (Tally& tally : tallies)
                       tally.addBill(bill);
               });
    // The order matters to the counters that are rounded after each line.
    db.forEach(QString("SELECT v.BonNr, v.PLU, v.CatID, v.StornoID, v.Storno, v.Mode, v.ProdVol, v.ProdPrice, "
                       "v.ProdTax") +
                   linesOfBills + selected.sql +
                   (rules.begin()->skipUnnamedLines ? " AND v.ProdName IS NOT NULL" : "") +
                   " ORDER BY COALESCE(v.CatID, 0), v.ID",
               selected.values, [&](const Row& line) {
                   for (Tally& tally : tallies)
                       tally.addLine(line);
               });
    std::vector<Revenue> revenues;
    for (Tally& tally : tallies)
        revenues.push_back(std::move(tally.revenue));
    return revenues;
}

std::vector<Sum> vatRatesOf(Database& db, const BillSelection& selection)
{
    const BillCondition selected = conditionFor(selection);
    return db.list(QString("SELECT DISTINCT v.ProdTax") + linesOfBills + selected.sql +
                       " AND v.ProdTax IS NOT NULL ORDER BY v.ProdTax",
                   selected.values, [](const Row& row) { return Sum(row.at(0).number()); });
}

} // namespace morvel
