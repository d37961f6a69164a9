#pragma once

#include "closing/revenue/bucket.h"
#include "core/report_row.h"

#include <QString>

#include <vector>

namespace morvel {

enum class Text;
class Database;
class Language;
struct PaymentMethod;
struct Revenue;
struct Services;

/// What decides whether the rows of vouchers sold and redeemed show: their quantity or their amount.
enum class ShownWhen { QuantityNotZero, AmountNotZero };

/// Collects the rows of a revenue report, and writes the groups of rows that several reports have in common.
class ReportWriter {
public:
    explicit ReportWriter(const Services& services);

    QString text(Text key) const;
    const QString& currency() const { return currencySymbol; }

    /// "1.234,50 EUR"
    QString amountText(Sum amount) const;

    void row(const QString& label = {}, const QString& value = {});
    void amount(const QString& label, Sum amount);
    void number(const QString& label, Sum number);
    void number(const QString& label, qint64 number);
    void dashes(int labelWidth, int valueWidth);
    void doubleDashes(int labelWidth, int valueWidth);

    /// Makes the row written last stand out on the screen.
    void emphasise();

    /// A title between two rules.
    void heading(const QString& title, int labelWidth, int valueWidth);

    /// A category or line kind with its VAT and, where there are any, its voids.
    void block(const QString& label, const Block& block, Text vatLabel, const QString& category = {});

    /// A block per category in number order, each with its VAT and voids, then those of the free items and of the
    /// customer discount, with the tips between them where they are given. Lines without a category get a block only
    /// when there is no other; that block is named `uncategorised`, a category without a name " ".
    void categoryBlocks(Database& db, const Revenue& revenue, Sum tips = {}, const QString& uncategorised = " ");

    /// The gross, emphasised, then the net and the VAT, which is rounded to the cent first.
    void grossNetAndVat(const Revenue& revenue, Text gross, Text net, Text vat);

    /// Vouchers sold and taken back, the sales of each method, and the vouchers redeemed.
    void voucherFigures(const Revenue& revenue, const std::vector<PaymentMethod>& methods, ShownWhen shown);

    /// The gross, emphasised, with its share of each rate, then the net and the VAT with the VAT of each rate. Each
    /// rate of `rated` shows, also one that took nothing.
    void salesByRate(const Revenue& revenue, const std::vector<Sum>& rated, Text vatShare);

    /// The share of one VAT rate: "davon MwSt. 19%: ".
    void rateShare(Text label, Sum rate, Sum share);

    /// A count with its amount in a row below.
    void countAndTotal(const QString& label, Sum count, Sum total);

    /// Void amount, VAT and quantity, then the numbers of bills and items. The void quantity is the one rounded after
    /// each line unless the report names another.
    void voidsAndCounts(const Revenue& revenue, qint64 bills, Sum Bucket::*voidQuantity = &Bucket::wholeQuantity);

    /// Number and sum of the deposits and of the withdrawals.
    void cashMovements(const Revenue& revenue);

    /// Quantity, gross, VAT and net of the food ("Speisen") or the drinks ("Theke").
    void division(const QString& name, const Bucket& division);

    ReportRows take() { return std::move(rows); }

private:
    const Language& texts;
    QString currencySymbol;
    ReportRows rows;
};

} // namespace morvel
