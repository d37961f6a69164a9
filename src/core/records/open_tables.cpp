#include "core/records/open_tables.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/records/table_names.h"
#include "core/services.h"

#include <QSet>

namespace morvel {

namespace {

constexpr int mostParkedOrders = 1000;

constexpr const char* withoutLines = "NOT EXISTS (SELECT 1 FROM tbl_temp WHERE tpBonID = tbl_tische.BonNr)";

Fields fieldsOf(const OpenTable& row)
{
    return {{"BonNr", row.orderNumber},
            {"EbeneID", row.level},
            {"TischNr", row.table},
            {"TischAlias", row.alias},
            {"settMode", row.kind},
            {"aktive", row.active},
            {"PersonalID", row.holder},
            {"KassenID", row.registerId},
            {"Datum", row.opened},
            {"KundenNr", row.customerId},
            {"KundenRabatt", row.discountPercent},
            {"ReservVon", row.reservedFrom},
            {"ReservBis", row.reservedUntil},
            {"ReservName", row.reservedFor},
            {"ReservKID", row.reservedCustomer}};
}

QSet<Id> numbersFrom(Database& db, const QString& sql, const Values& values = {})
{
    QSet<Id> numbers;
    db.forEach(sql, values, [&](const Row& row) { numbers << row.at(0).integer(); });
    return numbers;
}

} // namespace

OpenTable readOpenTable(const Row& row)
{
    return {.id = row["ID"].integer(),
            .orderNumber = row["BonNr"].integer(),
            .level = row["EbeneID"].integer(),
            .table = row["TischNr"].integer(),
            .alias = row["TischAlias"].toInt(),
            .kind = row["settMode"].as<OrderKind>(),
            .active = row["aktive"].flag(),
            .holder = row["PersonalID"].integer(),
            .registerId = row["KassenID"].text(),
            .opened = row["Datum"].dateTime(),
            .customerId = row["KundenNr"].integer(),
            .discountPercent = row["KundenRabatt"].number(),
            .reservedFrom = row["ReservVon"].dateTime(),
            .reservedUntil = row["ReservBis"].dateTime(),
            .reservedFor = row["ReservName"].text(),
            .reservedCustomer = row["ReservKID"].text()};
}

std::vector<OpenTable> allOpenTables(Database& db)
{
    const Read read = allOpenTablesRead();
    return db.list(read.sql, read.values, readOpenTable);
}

Read allOpenTablesRead()
{
    return {"SELECT * FROM tbl_tische ORDER BY ID", {}};
}

std::vector<OpenTable> openOrdersOfRegister(const Services& services)
{
    return services.db.list("SELECT * FROM tbl_tische WHERE BonNr <> 0 AND aktive = 1 AND KassenID = ? ORDER BY ID",
                            {services.session.strKassenID}, readOpenTable);
}

int CountOpenTische(const Services& services)
{
    return static_cast<int>(openOrdersOfRegister(services).size());
}

std::optional<OpenTable> findOpenOrder(Database& db, Id orderNumber)
{
    const Read read = openOrderRead(orderNumber);
    return db.find(read.sql, read.values, readOpenTable);
}

Read openOrderRead(Id orderNumber)
{
    return {"SELECT * FROM tbl_tische WHERE BonNr = ? AND BonNr <> 0", {orderNumber}};
}

std::optional<OpenTable> findOrderAtTable(Database& db, Id table, Id level)
{
    return db.find("SELECT * FROM tbl_tische WHERE TischNr = ? AND EbeneID = ? AND BonNr <> 0 ORDER BY ID",
                   {table, level}, readOpenTable);
}

bool IsTischBelegt(Database& db, Id table, Id level)
{
    return findOrderAtTable(db, table, level).has_value();
}

int GetTischAlias(Database& db, Id orderNumber)
{
    return findOpenOrder(db, orderNumber).value_or(OpenTable()).alias;
}

double GetTischKundenRabatt(Database& db, Id orderNumber)
{
    return findOpenOrder(db, orderNumber).value_or(OpenTable()).discountPercent;
}

int GetFreeTischAlias(Database& db, OrderKind kind)
{
    const QSet<Id> taken = numbersFrom(db, "SELECT TischAlias FROM tbl_tische WHERE settMode = ?", {kind});
    for (int alias = 1; alias <= mostParkedOrders; ++alias)
        if (!taken.contains(alias))
            return alias;
    return 0;
}

Id GetFreeBonNrWithPrefix(const Services& services, const QString& prefix)
{
    // A table's order has the table's number, so a parked order under that number would merge with it.
    const QSet<Id> taken =
        numbersFrom(services.db, "SELECT BonNr FROM tbl_tische UNION ALL SELECT ED_OID FROM TBL_EBENE_DETAILS");
    const int lastNumberedTable = numberedTableCount(services.settings);
    for (int count = 1; count <= mostParkedOrders; ++count) {
        const Id number = (prefix + QString::number(count)).toLongLong();
        if (number > lastNumberedTable && !taken.contains(number))
            return number;
    }
    return 0;
}

OpenTable newOpenTable(const Services& services, const OrderPlace& place)
{
    return {.orderNumber = place.orderNumber,
            .level = place.level,
            .table = place.table,
            .alias = GetFreeTischAlias(services.db, place.kind),
            .kind = place.kind,
            .holder = currentOperatorCode(services.session),
            .registerId = services.session.strKassenID,
            .opened = services.clock.now()};
}

OpenTable InsertTisch(const Services& services, const OrderPlace& place)
{
    Transaction transaction(services.db);
    OpenTable order = newOpenTable(services, place);
    order.id = insertOpenTable(services.db, order);
    transaction.commit();
    return order;
}

Id insertOpenTable(Database& db, const OpenTable& row)
{
    return db.insert("tbl_tische", fieldsOf(row));
}

void insertOpenTableLater(Database& db, const OpenTable& row)
{
    db.insertLater("tbl_tische", fieldsOf(row));
}

void updateOpenTable(Database& db, const OpenTable& row)
{
    db.update("tbl_tische", fieldsOf(row), "ID = ?", {row.id});
}

void markOrderActive(Database& db, Id orderNumber)
{
    db.executeLater("UPDATE tbl_tische SET aktive = 1 WHERE BonNr = ? AND BonNr <> 0", {orderNumber});
}

void deleteOrderIfEmpty(Database& db, Id orderNumber)
{
    Transaction transaction(db); // keeps out a register that is just booking on the order
    db.executeLater(QString("DELETE FROM tbl_tische WHERE BonNr = ? AND BonNr <> 0 AND ") + withoutLines,
                    {orderNumber});
    transaction.commit();
}

void DeleteExpiredReservations(const Services& services)
{
    Database& db = services.db;
    const QString& registerId = services.session.strKassenID;
    const QDateTime now = services.clock.now();
    Transaction transaction(db);
    db.execute(QString("DELETE FROM tbl_tische WHERE KassenID = ? AND aktive = 0 AND ReservVon IS NULL AND ") +
                   withoutLines,
               {registerId});
    db.execute("DELETE FROM tbl_tische WHERE KassenID = ? AND BonNr = 0 AND (ReservVon < ? OR ReservBis < ?)",
               {registerId, now, now});
    transaction.commit();
}

std::vector<OpenTable> allReservations(Database& db)
{
    return db.list("SELECT * FROM tbl_tische WHERE ReservVon IS NOT NULL ORDER BY ReservVon DESC, ID", {},
                   readOpenTable);
}

void deleteReservation(Database& db, Id id)
{
    db.execute("DELETE FROM tbl_tische WHERE ID = ? AND BonNr = 0", {id});
}

std::vector<OpenTable> ordersHeldBy(Database& db, OperatorCode holder)
{
    return db.list("SELECT * FROM tbl_tische WHERE PersonalID = ? AND BonNr <> 0 ORDER BY Datum, ID", {holder},
                   readOpenTable);
}

void passOrderOn(const Services& services, Id orderNumber, OperatorCode holder, const QString& registerId)
{
    Fields ofOrder{{"PersonalID", holder}};
    Fields ofLines{{"tpKellnerID", holder}};
    if (registerId != services.session.strKassenID) {
        ofOrder.push_back({"KassenID", registerId});
        ofLines.push_back({"tpKassenID", registerId});
    }
    const Values mine{orderNumber, currentOperatorCode(services.session)};
    if (services.db.update("tbl_tische", ofOrder, "BonNr = ? AND PersonalID = ?", mine) > 0)
        services.db.update("tbl_temp", ofLines, "tpBonID = ? AND tpKellnerID = ?", mine);
}

void takeOverTable(const Services& services, Id table)
{
    Database& db = services.db;
    const OperatorCode holder = currentOperatorCode(services.session);
    Transaction transaction(db);
    requireRight(services, Right::ServeAllTables);
    db.update("tbl_tische", {{"KassenID", services.session.strKassenID}, {"PersonalID", holder}}, "TischNr = ?",
              {table});
    db.update("tbl_temp", {{"tpKellnerID", holder}}, "tpBonID = ?", {table});
    transaction.commit();
}

void takeOverSeenOrder(const Services& services, Id table, const std::optional<OpenTable>& seen)
{
    Transaction transaction(services.db);
    const std::optional<OpenTable> current = findOpenOrder(services.db, table);
    if (!current)
        throw Failure("Der Tisch wurde inzwischen abgerechnet. Es wurde nichts übernommen.");
    if (!seen || current->id != seen->id)
        throw Failure(
            "Am Tisch sitzen inzwischen neue Gäste mit einer anderen Bestellung. Es wurde nichts übernommen.");
    takeOverTable(services, table);
    transaction.commit();
}

std::vector<OpenTable> activeOrdersOfOperator(const Services& services, OnFloorPlan onPlan)
{
    const Read read = activeOrdersOfOperatorRead(services, onPlan);
    return services.db.list(read.sql, read.values, readOpenTable);
}

Read activeOrdersOfOperatorRead(const Services& services, OnFloorPlan onPlan)
{
    const QString offThePlan =
        onPlan == OnFloorPlan::LeftOut ? "AND NOT EXISTS (SELECT 1 FROM TBL_EBENE_DETAILS WHERE ED_OID = BonNr)" : "";
    return {"SELECT * FROM tbl_tische WHERE aktive = 1 AND PersonalID = ? " + offThePlan + " ORDER BY ID",
            {currentOperatorCode(services.session)}};
}

} // namespace morvel
