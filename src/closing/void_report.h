#pragma once

#include "closing/revenue/bucket.h"
#include "closing/revenue/selection.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;

/// A line that a void reason took back, with its bill.
struct VoidedLine {
    Id id = 0;
    Id billId = 0;
    QDateTime time;  ///< of the line
    QString reason;  ///< "" for a reason deleted since
    QString article; ///< a deposit or withdrawal with its bill's text
    double price = 0;
    double quantity = 0;
    double rate = 0;
    QString login;
    QString receiptNumber;
    QString method;
    int billKind = 0; ///< 1 deposit, 2 withdrawal, else 0
};

/// The lines of the selected bills that name a void reason, of one reason or of all, newest first.
std::vector<VoidedLine> voidedLines(Database& db, const BillSelection& selection, std::optional<Id> reason);

/// What the lines add up to, each line's VAT rounded to whole cents.
Bucket voidTotal(const std::vector<VoidedLine>& lines);

} // namespace morvel
