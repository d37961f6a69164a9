#pragma once

#include "core/amounts.h"

#include <QString>

#include <map>

namespace morvel {

/// What the TSE is given to sign.
struct Process {
    QString type;
    QString data;

    /// The data that takes this process back, should its booking be rolled back after the signature was made.
    QString reversal;
};

/// The text with every double quote doubled.
QString CSVQuote(const QString& text);

/// "Bestellung-V1": an ordered line, or with the quantity negated a voided one.
Process orderProcess(double quantity, const QString& name, double unitPrice);

/// "SonstigerVorgang": a change of price, customer or discount, told in words.
Process otherProcess(const QString& text);

/// "Kassenbeleg-V1": a receipt with its gross sum per VAT key, paid in one way.
Process receiptProcess(const std::map<int, Cents>& grossByVatKey, bool paidInCash);

/// Ends a started transaction whose booking has failed.
Process abortedProcess();

} // namespace morvel
