#pragma once

#include "closing/revenue/bucket.h"
#include "closing/revenue/rules.h"
#include "closing/revenue/selection.h"
#include "core/db/value.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <vector>

namespace morvel {

class Database;

/// What one payment method took.
struct MethodFigures {
    int bills = 0;
    Sum tips;
    Bucket payments;             ///< with tips, less the vouchers redeemed
    Bucket voucherSales;         ///< sold less taken back
    std::map<Sum, Bucket> rates; ///< the payments by VAT rate
};

/// The figures of a selection of bills, from which every report picks its own. Deposits, withdrawals, vouchers and
/// tips are no sales; cancellations and discounts are, with their negative amounts.
struct Revenue {
    int bills = 0; ///< without cancellations, deposits and withdrawals
    qint64 guests = 0;
    Sum tips; ///< less those that a cancellation paid back, like every sum of tips
    Sum cashTips;
    int lines = 0;

    Bucket sales;
    Bucket cashSales;
    Bucket otherSales;
    Bucket items;
    std::map<Id, Block> categories; ///< sales and tips; 0 gathers those without a category
    std::map<Sum, Bucket> rates;    ///< sales and tips by VAT rate
    std::map<QString, MethodFigures> methods;

    Block discounts;
    Block freeItems;
    Bucket articleDiscounts;
    Bucket subtotalDiscounts;
    Bucket vouchersSold;
    Bucket vouchersCancelled;
    Bucket vouchersRedeemed;
    Bucket food;
    Bucket drinks;
    Bucket voids;
    std::map<Id, Bucket> voidReasons;

    Bucket deposits;
    Bucket withdrawals;  ///< negative
    Bucket cash;         ///< everything that went through the drawer but the tips
    Bucket cashPayments; ///< cash sales less the vouchers redeemed with them

    /// All zero for a method that took nothing.
    MethodFigures method(const QString& name) const;

    /// The cash that should be in the drawer. The panel, the closing row and the reports all take it from here.
    Sum targetCash(Sum startBalance) const { return (startBalance + cash.gross + cashTips).rounded(2); }
};

/// The one revenue computation: reads the selected bills and their lines once, and writes nothing.
Revenue CalcUmsatz(Database& db, const BillSelection& selection, const RevenueRules& rules);
/// The same under several rules, one revenue for each, from the one reading; the rules must agree on unnamed lines.
std::vector<Revenue> CalcUmsatz(Database& db, const BillSelection& selection,
                                std::initializer_list<RevenueRules> rules);

/// The VAT rates of the selected bills' lines, ascending.
std::vector<Sum> vatRatesOf(Database& db, const BillSelection& selection);

} // namespace morvel
