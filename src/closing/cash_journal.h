#pragma once

#include "closing/revenue/bucket.h"
#include "closing/revenue/selection.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace morvel {

class Database;

/// A sold line with its bill, as the cash journal lists it.
struct JournalLine {
    Id id = 0;
    QDateTime time; ///< of the line, the wall-clock time as stored, to be shown
    QString plu;
    QString name;
    double price = 0;
    double quantity = 0;
    double rate = 0;
    QString login; ///< of the bill's operator
    QString receiptNumber;
    QString method;
};

/// The order that a search lists the lines in, ascending; lines that agree come in the order they were stored.
enum class JournalOrder { Date, Plu, Article, Price, Quantity, Rate, Operator, Receipt, Method };

/// Every line of the selected bills whose operator has a row, of every kind: voids, vouchers, tips and discounts too.
std::vector<JournalLine> cashJournalLines(Database& db, const BillSelection& selection, JournalOrder order);

/// What the lines add up to, each counted as in the Z report.
Bucket journalTotal(const std::vector<JournalLine>& lines);

} // namespace morvel
