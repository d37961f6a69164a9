#include "core/records/stock.h"

#include "core/db/database.h"

namespace morvel {

void addToStock(Database& db, Id articleNumber, double quantity)
{
    db.execute("UPDATE tbl_artikel SET bestand = COALESCE(bestand, 0) + ? WHERE oID = ?", {quantity, articleNumber});
}

} // namespace morvel
