#include "support/register/register_rig.h"

namespace morvel {
namespace {

OrderLine insertDish(Database& db, const OpenTable& order)
{
    OrderLine line = articleLine("Tagesteller", 1, 20, reducedVat);
    line.orderNumber = order.orderNumber;
    line.booked = order.opened;
    line.waiter = order.holder;
    line.orderKind = order.kind;
    line.registerId = order.registerId;
    return insertOrderLine(db, line);
}

} // namespace

RegisterRig::RegisterRig(Engine engine) : TillRig(engine)
{
    installPrinters(settings);
}

RegisterRig::RegisterRig(const RegisterRig& first, int registerNumber) : TillRig(first, registerNumber)
{
    installPrinters(settings);
}

OrderLine RegisterRig::addDish()
{
    registerOpenOrder(reg);
    return insertDish(db, findOpenOrder(db, order.lngBonID).value());
}

void RegisterRig::seatOrder(Id number, int personalId, const QString& registerId, OrderKind kind)
{
    OpenTable row;
    row.orderNumber = row.table = number;
    row.alias = GetFreeTischAlias(db, kind);
    row.kind = kind;
    row.active = true;
    row.holder = registerId == "0" ? personalId : operatorCode(registerId, personalId);
    row.registerId = registerId;
    row.opened = clock.now();
    insertOpenTable(db, row);
    insertDish(db, row);
}

} // namespace morvel
