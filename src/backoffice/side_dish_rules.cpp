#include "backoffice/side_dish_rules.h"

#include "core/db/transaction.h"
#include "core/services.h"

#include <algorithm>

namespace morvel {

std::vector<SideDish> renumberedSideDishes(Database& db)
{
    std::vector<SideDish> dishes = allSideDishes(db);
    bool inOrder = true;
    int position = 0;
    for (SideDish& dish : dishes) {
        inOrder = inOrder && dish.position == position + 1;
        dish.position = ++position;
    }
    if (!inOrder)
        storeSideDishOrder(db, dishes);
    return dishes;
}

void saveSideDish(const Services& services, const SideDish& dish)
{
    const bool isNew = dish.id == 0;
    if (isNew)
        appendSideDish(services, dish.name);
    else
        renameSideDish(services, dish.id, dish.name);
    WriteAuswertung(services, (isNew ? "Beilage speichern: " : "Beilage ändern: ") + dish.name);
}

void removeSideDish(const Services& services, const SideDish& dish)
{
    deleteSideDish(services.db, dish.id);
    WriteAuswertung(services, "Beilage löschen: " + dish.name);
}

void moveSideDish(Database& db, Id id, SideDishStep step)
{
    Transaction transaction(db);
    std::vector<SideDish> dishes = allSideDishes(db);
    const auto from = std::ranges::find(dishes, id, &SideDish::id) - dishes.begin();
    const auto to = from + static_cast<int>(step);
    if (from < std::ssize(dishes) && to >= 0 && to < std::ssize(dishes))
        std::swap(dishes[from], dishes[to]);
    storeSideDishOrder(db, dishes);
    transaction.commit();
}

} // namespace morvel
