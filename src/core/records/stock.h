#pragma once

#include "core/db/value.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace morvel {

class Database;

/// Adds to an article's stock; a sale adds a negative quantity. The stock may fall below 0.
void addToStock(Database& db, Id articleNumber, double quantity);
/// By article number, in few statements however many there are.
void addToStock(Database& db, const std::map<Id, double>& quantities);

/// An article with its stock, as the stock list shows it.
struct StockRow {
    Id id = 0;
    QString plu;
    QString name;
    std::optional<double> price;
    double stock = 0;
    double rate = 0; ///< take-away
    QString category;
};

/// What the stock list is ordered by; equal values come in the order of the articles' keys.
enum class StockOrder { StableNumber, Plu, Name, Price, Stock, Rate, Category };

/// Every article that has a category row.
std::vector<StockRow> stockList(Database& db, StockOrder order, bool descending);

} // namespace morvel
