#include "register/order_entry/table_transfer.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/records/table_names.h"
#include "core/records/terminals.h"
#include "core/text_keys.h"
#include "register/order_entry/register.h"

#include <algorithm>
#include <functional>

namespace morvel {
namespace {

std::vector<OpenTable> ownOrders(const Services& services)
{
    return ordersHeldBy(services.db, currentOperatorCode(services.session));
}

std::vector<HeldOrder> heldOrders(const Services& services, const std::vector<OpenTable>& rows,
                                  const std::function<QString(const OpenTable&)>& nameOf)
{
    std::vector<HeldOrder> orders;
    for (const OpenTable& row : rows)
        orders.push_back({row.orderNumber, int(orders.size()) + 1, GetEbeneName(services.db, row.level), nameOf(row)});
    return orders;
}

Text wordFor(OrderKind kind)
{
    if (kind == OrderKind::Counter)
        return Text::TransferCounterOrder;
    return kind == OrderKind::TakeAway ? Text::TransferTakeAwayOrder : Text::TransferOtherOrder;
}

} // namespace

std::vector<HeldOrder> ListUserTische(const Services& services)
{
    std::vector<OpenTable> rows = ownOrders(services);
    std::erase_if(rows, [](const OpenTable& row) { return row.table == 0 || row.kind != OrderKind::Table; });
    std::ranges::sort(rows, {}, [](const OpenTable& row) { return std::pair(row.table, row.id); });
    return heldOrders(services, rows, [&](const OpenTable& row) {
        const QString name = GetTischName(services.db, row.table);
        const QString word = services.texts.GetLangText(Text::TransferTable);
        return name.isEmpty() ? u' ' + word + u' ' + QString::number(row.table) : name;
    });
}

std::vector<HeldOrder> ListUserOrders(const Services& services)
{
    std::vector<OpenTable> rows = ownOrders(services);
    std::erase_if(rows, [](const OpenTable& row) { return row.kind == OrderKind::Table; });
    return heldOrders(services, rows, [&](const OpenTable& row) -> QString {
        return services.texts.GetLangText(wordFor(row.kind)) + u' ' + QString::number(row.alias);
    });
}

std::vector<HeldOrder> ListUserEbeneTische(const Services& services)
{
    return heldOrders(services, ownOrders(services),
                      [&](const OpenTable& row) { return GetEbeneDetailName(services.db, row.table); });
}

std::vector<TransferTarget> transferTargets(const Services& services)
{
    const QString& here = services.session.strKassenID;
    std::vector<TransferTarget> targets;
    for (const Operator& person : activeOperators(services.db)) {
        if (person.id != currentPersonalId(services.session))
            targets.push_back({person.name, here, operatorCode(here, person.id)});
    }
    std::vector<Terminal> terminals = allTerminals(services.db);
    std::ranges::stable_sort(terminals, {}, &Terminal::user);
    for (const Terminal& terminal : terminals) {
        const QString login = GetPersonalName(services.db, terminal.user, NameForm::Login);
        targets.push_back({"Bestellterminal: " + login, "0", terminal.user});
    }
    return targets;
}

std::optional<TransferTarget> targetAtRegister(const Services& services, Id registerNumber, const QString& typedNumber)
{
    const std::optional<Operator> person = findOperator(services.db, parseInteger(typedNumber.trimmed()).value_or(0));
    if (!person || !person->active)
        return std::nullopt;
    const QString registerId = QString::number(registerNumber);
    return TransferTarget{person->name, registerId, operatorCode(registerId, person->id)};
}

void handOver(Register& reg, const std::vector<HeldOrder>& orders, const TransferTarget& target)
{
    Transaction transaction(reg.db);
    for (const HeldOrder& order : orders)
        passOrderOn(reg, order.orderNumber, target.holder, target.registerId);
    transaction.commit();

    if (std::ranges::find(orders, reg.order.lngBonID, &HeldOrder::orderNumber) != orders.end())
        closeOrder(reg);
}

} // namespace morvel
