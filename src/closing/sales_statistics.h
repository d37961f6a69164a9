#pragma once

#include "closing/revenue/bucket.h"
#include "closing/revenue/selection.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;

/// What the lines of one PLU sold.
struct ArticleSales {
    QString plu;
    QString name; ///< of its first line
    Bucket sales;
    double share = 0; ///< of the catalogue articles' total, in percent to three places
};

/// The lines sold in the selection by PLU, their text order, with every line kind but discounts and deposits. A sale
/// taken back later, and the cancellation that took it back, count as nothing.
std::vector<ArticleSales> salesByArticle(Database& db, const BillSelection& selection);

/// The rows of a chart of one article's sales.
enum class SalesSlots {
    Hours, ///< 24 rows: row n is the hour that begins at n - 1 o'clock
    Days,  ///< 31 rows, by the day of the month, whatever the month
};

/// The article's sales in each slot.
std::vector<Bucket> salesOfArticleBySlot(Database& db, const BillSelection& selection, const QString& plu,
                                         SalesSlots by);

} // namespace morvel
