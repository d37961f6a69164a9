#include "register/order_handling/open_orders.h"

#include "core/db/database.h"
#include "core/db/transaction.h"
#include "core/records/floor_plans.h"
#include "core/records/order_total.h"
#include "core/records/staff.h"
#include "core/records/table_names.h"
#include "core/text_keys.h"
#include "register/order_entry/register.h"
#include "register/order_entry/table_map.h"
#include "register/order_entry/whole_order_payment.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace morvel {
namespace {

std::vector<OpenTable> ordersIn(const Services& services, OrderScope scope)
{
    if (scope == OrderScope::ThisRegister)
        return openOrdersOfRegister(services);
    std::vector<OpenTable> orders = allOpenTables(services.db);
    std::erase_if(orders, [scope](const OpenTable& row) {
        return row.isReservation() || (scope == OrderScope::AllRegisters && !row.active);
    });
    return orders;
}

/// The names of the levels and of their tables, each read whole for a list once it is first wanted.
class LevelNames {
public:
    explicit LevelNames(Database& db) : db(db) {}

    /// As `GetEbeneName` gives it.
    QString level(Id level)
    {
        if (!levels)
            levels = allLevelNames(db);
        return levels->value(level);
    }

    /// As `GetEbeneDetailName` gives it.
    QString table(Id table)
    {
        if (!tables)
            tables = allLevelTableNames(db);
        return tables->value(table, QString::number(table));
    }

private:
    Database& db;
    std::optional<QHash<Id, QString>> levels;
    std::optional<QHash<Id, QString>> tables;
};

/// The area and the table. A counter or take-away order holds its own number where a table's would be, and is known
/// by its short one.
std::pair<QString, QString> placeOf(const Services& services, LevelNames& names, const OpenTable& order)
{
    const bool onPlan = usesFloorPlan(services.settings);
    const bool parked =
        order.kind == OrderKind::Counter ||
        (order.kind == OrderKind::TakeAway && !(onPlan && isTableOfLevel(services.db, order.level, order.table)));
    if (parked) {
        const QString number = QString::number(order.alias != 0 ? order.alias : order.orderNumber);
        return {services.texts.GetLangText(order.kind == OrderKind::Counter ? Text::CounterOrder : Text::TakeAwayOrder),
                number};
    }
    if (onPlan)
        return {names.level(order.level), names.table(order.table)};
    return {"Tische", GetTischNameOrNr(services.db, order.table)};
}

std::pair<QString, QString> storedPlaceOf(const Services& services, LevelNames& names, const OpenTable& order)
{
    if (usesFloorPlan(services.settings))
        return {names.level(order.level), names.table(order.table)};
    if (order.table != 0)
        return {"Tische", GetTischNameOrNr(services.db, order.table)};
    if (order.kind == OrderKind::Counter || order.kind == OrderKind::TakeAway)
        return {services.texts.GetLangText(order.kind == OrderKind::Counter ? Text::CounterOrder : Text::TakeAwayOrder),
                {}};
    return {QString::number(order.table), {}};
}

void settleOrder(const Till& till, const ListedOrder& listed)
{
    Transaction transaction(till.db);
    // By now the table's number may belong to the next guests.
    const std::optional<OpenTable> current = findOpenOrder(till.db, listed.order.orderNumber);
    if (current && current->id == listed.order.id)
        payWholeOrder(till, listed.order.orderNumber, listed.area + ", " + listed.table);
    transaction.commit();
}

} // namespace

std::vector<ListedOrder> LoadOpenOrderList(const Services& services, OrderScope scope, OrderPlaces places)
{
    std::map<Id, QString> logins;
    for (const Operator& person : allOperators(services.db))
        logins.emplace(person.id, person.login);
    const std::vector<OpenTable> orders = ordersIn(services, scope);
    // A server answers the reads of all the orders' totals in one round trip.
    std::vector<Read> totals;
    for (const OpenTable& order : orders)
        std::ranges::move(orderTotalReads(order.orderNumber), std::back_inserter(totals));
    const ReadAhead ahead(services.db, totals);
    LevelNames names(services.db);
    std::vector<ListedOrder> list;
    for (const OpenTable& order : orders) {
        const auto [area, table] =
            places == OrderPlaces::Stored ? storedPlaceOf(services, names, order) : placeOf(services, names, order);
        const Cents total = totalOfOrder(services.db, order.orderNumber).totalCents();
        const auto holder = logins.find(order.holderPersonalId());
        list.push_back(
            {order, int(list.size()) + 1, area, table, total, holder != logins.end() ? holder->second : QString()});
    }
    return list;
}

void settleOrders(Register& reg, const std::vector<ListedOrder>& orders)
{
    for (const ListedOrder& listed : orders) {
        settleOrder(reg, listed);
        if (listed.order.orderNumber == reg.order.lngBonID)
            closeOrder(reg);
    }
}

} // namespace morvel
