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

std::vector<ChangeWhileAsked> RegisterRig::changesWhileAsked(Id table, int seatedBy)
{
    const auto paid = [this, table] {
        db.execute("DELETE FROM tbl_tische WHERE BonNr = ?", {table});
        db.execute("DELETE FROM tbl_temp WHERE tpBonID = ?", {table});
    };
    return {{"paid on another register", paid, "Der Tisch wurde inzwischen abgerechnet. Es wurde nichts übernommen."},
            {"paid and seated anew", [this, paid, table, seatedBy] { paid(), seatOrder(table, seatedBy, "2"); },
             "Am Tisch sitzen inzwischen neue Gäste mit einer anderen Bestellung. Es wurde nichts übernommen."}};
}

} // namespace morvel
