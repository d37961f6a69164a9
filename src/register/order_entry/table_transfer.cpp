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

/// The operator's orders that meet the rest of the query, each named by `nameOf`.
std::vector<HeldOrder> heldOrders(const Services& services, const QString& restOfQuery,
                                  const std::function<QString(const OpenTable&)>& nameOf)
{
    const std::vector<OpenTable> rows =
        services.db.list("SELECT * FROM tbl_tische WHERE PersonalID = ? AND BonNr <> 0 " + restOfQuery,
                         {currentOperatorCode(services.session)}, readOpenTable);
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

void handOverOne(const Services& services, Id orderNumber, const TransferTarget& target)
{
    Fields ofOrder{{"PersonalID", target.holder}};
    Fields ofLines{{"tpKellnerID", target.holder}};
    if (target.registerId != services.session.strKassenID) {
        ofOrder.push_back({"KassenID", target.registerId});
        ofLines.push_back({"tpKassenID", target.registerId});
    }
    const Values mine{orderNumber, currentOperatorCode(services.session)};
    if (services.db.update("tbl_tische", ofOrder, "BonNr = ? AND PersonalID = ?", mine) > 0)
        services.db.update("tbl_temp", ofLines, "tpBonID = ? AND tpKellnerID = ?", mine);
}

} // namespace

std::vector<HeldOrder> ListUserTische(const Services& services)
{
    return heldOrders(services, "AND TischNr <> 0 AND settMode = 1 ORDER BY TischNr, ID", [&](const OpenTable& row) {
        const QString name = GetTischName(services.db, row.table);
        const QString word = services.texts.GetLangText(Text::TransferTable);
        return name.isEmpty() ? u' ' + word + u' ' + QString::number(row.table) : name;
    });
}

std::vector<HeldOrder> ListUserOrders(const Services& services)
{
    return heldOrders(services, "AND settMode <> 1 ORDER BY Datum, ID", [&](const OpenTable& row) -> QString {
        return services.texts.GetLangText(wordFor(row.kind)) + u' ' + QString::number(row.alias);
    });
}

std::vector<HeldOrder> ListUserEbeneTische(const Services& services)
{
    return heldOrders(services, "ORDER BY Datum, ID",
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
        handOverOne(reg, order.orderNumber, target);
    transaction.commit();

    if (std::ranges::find(orders, reg.order.lngBonID, &HeldOrder::orderNumber) != orders.end())
        closeOrder(reg);
}

} // namespace morvel
