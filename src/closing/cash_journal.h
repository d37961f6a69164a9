#pragma once

#include "closing/revenue/bucket.h"
#include "closing/revenue/selection.h"

#include <QDateTime>
#include <QString>

#include <functional>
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

/// The order that a search lists the lines in; lines that agree come in the order they were stored, also in a
/// descending one, as a list sorted by a tap keeps them. `Total` is the line total, quantity times price in cents.
enum class JournalOrder { Date, Plu, Article, Price, Quantity, Rate, Operator, Receipt, Method, Total };

/// Which lines a read of the journal gives, and from where on: `count` of them from `offset` on, or all for -1.
struct JournalPage {
    JournalOrder order = JournalOrder::Date;
    bool descending = false;
    int offset = 0;
    int count = -1;
    int selectedLines = -1; ///< how many lines the selected bills hold, where known
};

/// Every line of the selected bills whose operator has a row, of every kind: voids, vouchers, tips and discounts too.
std::vector<JournalLine> cashJournalLines(Database& db, const BillSelection& selection, JournalOrder order);
/// Those lines of a page of them.
std::vector<JournalLine> cashJournalLines(Database& db, const BillSelection& selection, const JournalPage& page);

/// Hands those lines over one by one as they are read, for a file of a long journal.
void forEachJournalLine(Database& db, const BillSelection& selection, const JournalPage& page,
                        const std::function<void(const JournalLine&)>& use);

/// What the lines add up to, each counted as in the Z report.
Bucket journalTotal(const std::vector<JournalLine>& lines);
/// What all the lines of `cashJournalLines` add up to, without reading them as lines: their gross, VAT and count.
Bucket journalTotal(Database& db, const BillSelection& selection);

} // namespace morvel
