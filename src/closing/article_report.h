#pragma once

#include "closing/revenue/selection.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;

/// How many lines of a catalogue article were sold and how many were taken back later, whatever their quantities.
struct ArticleLines {
    Id id = 0;
    QString plu;
    QString name;
    double price = 0; ///< today's
    int sold = 0;
    int voided = 0;
};

/// The catalogue's articles that the selected lines hold, by category and PLU. Cancellations count as neither.
std::vector<ArticleLines> articleLinesOf(Database& db, const BillSelection& selection);

} // namespace morvel
