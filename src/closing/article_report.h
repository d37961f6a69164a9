#pragma once

#include "closing/revenue/selection.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;

/// How many of a catalogue article were sold and how many of them were taken back later: the sum of its lines'
/// quantities.
struct ArticleLines {
    Id id = 0;
    QString plu;
    QString name;
    double price = 0; ///< today's
    double sold = 0;
    double voided = 0;
};

/// The catalogue's articles that the selected lines hold, by category and PLU. Cancellations count as neither.
std::vector<ArticleLines> articleLinesOf(Database& db, const BillSelection& selection);

} // namespace morvel
