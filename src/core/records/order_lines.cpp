#include "core/records/order_lines.h"

#include "core/db/dialect.h"
#include "core/db/schema.h"
#include "core/db/sql_text.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/categories.h"

#include <map>
#include <utility>

namespace morvel {

namespace {

Fields fieldsOf(const OrderLine& line)
{
    return {{"tpBonID", line.orderNumber},
            {"tpPLU", line.plu},
            {"tpProdID", line.articleNumber},
            {"tpProdName", line.name},
            {"tpProdPrice", roundTo(line.price, 2)}, // as the bill will have it, or the two totals could differ
            {"tpProdAltPrice", line.basePrice},
            {"tpProdVol", line.quantity},
            {"tpProdTaxID", line.takeAwayVat.key},
            {"tpProdTax", line.takeAwayVat.percent},
            {"tpProdTaxID2", line.eatInVat.key},
            {"tpProdTax2", line.eatInVat.percent},
            {"tpDate", line.booked},
            {"tpKellnerID", line.waiter},
            {"tpCatID", line.categoryId},
            {"tpHHRabatt", line.happyHourOffered},
            {"tpMode", line.group},
            {"tpBestellMode", line.orderKind},
            {"tpBestellPrint", line.sentQuantity},
            {"tpBestellTalonPrint", line.talonQuantity},
            {"tpZutaten", line.ingredients},
            {"tpZutatenText", line.surcharges},
            {"tpBeilage", line.sideDishes},
            {"tpSitzplatz", line.seat},
            {"tpGang", line.course},
            {"tpKeyID", line.parentId},
            {"tpKundenNr", line.customerId},
            {"tpKassenID", line.registerId},
            {"tpTerminalID", line.terminalLineId},
            {"tpEAN", line.voucherNumber},
            {"tpTalonText", line.talonText}};
}

OrderLine readOrderLine(const Row& row)
{
    return {.id = row["ID"].integer(),
            .orderNumber = row["tpBonID"].integer(),
            .plu = row["tpPLU"].text(),
            .articleNumber = row["tpProdID"].integer(),
            .name = row["tpProdName"].text(),
            .price = row["tpProdPrice"].number(),
            .basePrice = row["tpProdAltPrice"].number(),
            .quantity = row["tpProdVol"].number(),
            .takeAwayVat = {row["tpProdTaxID"].toInt(), row["tpProdTax"].number()},
            .eatInVat = {row["tpProdTaxID2"].toInt(), row["tpProdTax2"].number()},
            .booked = row["tpDate"].dateTime(),
            .waiter = row["tpKellnerID"].integer(),
            .categoryId = row["tpCatID"].integer(),
            .happyHourOffered = row["tpHHRabatt"].flag(),
            .group = row["tpMode"].as<PrinterGroup>(),
            .orderKind = row["tpBestellMode"].as<OrderKind>(),
            .sentQuantity = row["tpBestellPrint"].number(),
            .talonQuantity = row["tpBestellTalonPrint"].number(),
            .ingredients = row["tpZutaten"].text(),
            .surcharges = row["tpZutatenText"].text(),
            .sideDishes = row["tpBeilage"].text(),
            .seat = row["tpSitzplatz"].text(),
            .course = row["tpGang"].text(),
            .parentId = row["tpKeyID"].integer(),
            .customerId = row["tpKundenNr"].integer(),
            .registerId = row["tpKassenID"].text(),
            .terminalLineId = row["tpTerminalID"].integer(),
            .voucherNumber = row["tpEAN"].text(),
            .talonText = row["tpTalonText"].text()};
}

} // namespace

std::vector<OrderLine> linesOfOrder(Database& db, Id orderNumber)
{
    const Read read = linesOfOrderRead(orderNumber);
    return db.list(read.sql, read.values, readOrderLine);
}

Read linesOfOrderRead(Id orderNumber)
{
    return {"SELECT * FROM tbl_temp WHERE tpBonID = ? "
            "ORDER BY COALESCE(tpGang, ''), COALESCE(tpSitzplatz, ''), tpDate NULLS FIRST, ID",
            {orderNumber}};
}

std::vector<OrderLine> linesOfOrderBeside(Database& db, Id orderNumber, const QString& oneRow, Values values,
                                          const std::function<void(const Row&)>& beside, const LineColumns& lineColumns)
{
    values.insert(values.begin(), lineColumns.values.begin(), lineColumns.values.end());
    values.push_back(orderNumber);
    values.insert(values.end(), lineColumns.joinValues.begin(), lineColumns.joinValues.end());
    std::vector<OrderLine> lines;
    bool first = true;
    db.forEach("SELECT b.*, t.*, " + categoryNameRead.inside(db.dialect(), {"t.tpCatID"}) + " AS CategoryName" +
                   lineColumns.select + " FROM (" + oneRow + ") b LEFT JOIN tbl_temp t ON t.tpBonID = ?" +
                   lineColumns.join +
                   " ORDER BY COALESCE(t.tpGang, ''), COALESCE(t.tpSitzplatz, ''), t.tpDate NULLS FIRST, t.ID",
               values, [&](const Row& row) {
                   if (std::exchange(first, false))
                       beside(row);
                   if (row["ID"].isNull())
                       return; // the order has no line
                   lines.push_back(readOrderLine(row));
                   knowKategorieName(db, lines.back().categoryId, row["CategoryName"]);
                   if (lineColumns.read)
                       lineColumns.read(lines.back(), row);
               });
    if (first)
        throw Failure("Die Bestellung konnte nicht gelesen werden.");
    return lines;
}

namespace {

constexpr SteadyRead anyLineOfOrder("SELECT 1 FROM tbl_temp WHERE tpBonID = ? LIMIT 1");

} // namespace

bool orderHasLines(Database& db, Id orderNumber)
{
    return !db.steadyValue(anyLineOfOrder, {orderNumber}).isNull();
}

Read orderHasLinesRead(const Database& db, Id orderNumber)
{
    return {anyLineOfOrder.sql(db.dialect()), {orderNumber}};
}

void knowOrderHasLines(Database& db, Id orderNumber, bool hasLines)
{
    db.knowSteadyValue(anyLineOfOrder, {orderNumber}, hasLines ? Value(1) : Value());
}

std::optional<OrderLine> findOrderLine(Database& db, Id id)
{
    return db.find("SELECT * FROM tbl_temp WHERE ID = ?", {id}, readOrderLine);
}

OrderLine insertOrderLine(Database& db, OrderLine line)
{
    Transaction transaction(db);
    // The key is drawn first, so that the row carries it as its terminal id too.
    line = addOrderLineLater(db, line, db.value("SELECT " + nextOrderLineIdExpression(db)).integer());
    transaction.commit();
    return line;
}

OrderLine addOrderLine(Database& db, OrderLine line)
{
    line.price = roundTo(line.price, 2);
    line.id = db.insert("tbl_temp", fieldsOf(line));
    return line;
}

QString nextOrderLineIdExpression(Database& db)
{
    return db.dialect().nextKeyExpression(tableNamed("tbl_temp"));
}

OrderLine addOrderLineLater(Database& db, OrderLine line, Id id)
{
    line.price = roundTo(line.price, 2);
    line.id = id;
    line.terminalLineId = id;
    Fields fields = fieldsOf(line);
    fields.insert(fields.begin(), {"ID", id});
    db.insertLater("tbl_temp", fields);
    return line;
}

void updateOrderLine(Database& db, const OrderLine& line)
{
    if (db.update("tbl_temp", fieldsOf(line), "ID = ?", {line.id}) == 0)
        throw Failure("Die Position \"" + line.name + "\" ist nicht mehr offen.");
}

void updateLinesLeftLater(Database& db, const std::vector<OrderLine>& lines)
{
    std::map<Id, const OrderLine*> lineOf;
    std::vector<Id> ids;
    for (const OrderLine& line : lines) {
        lineOf[line.id] = &line;
        ids.push_back(line.id);
    }
    inKeyLists(ids, [&](const Values& keys) {
        const QString byKey = " = CASE ID" + numberByKeyMarks(keys.size()) + " END";
        Values values;
        for (double OrderLine::*const field :
             {&OrderLine::quantity, &OrderLine::sentQuantity, &OrderLine::talonQuantity})
            for (const Value& key : keys) {
                const auto line = lineOf.find(key.integer());
                values.push_back(key);
                values.push_back(line == lineOf.end() ? 0.0 : line->second->*field);
            }
        values.insert(values.end(), keys.begin(), keys.end());
        db.executeLater("UPDATE tbl_temp SET tpProdVol" + byKey + ", tpBestellPrint" + byKey + ", tpBestellTalonPrint" +
                            byKey + " WHERE ID IN " + keyListMarks(keys.size()),
                        values);
    });
}

void deleteOrderLine(Database& db, const OrderLine& line)
{
    db.execute("DELETE FROM tbl_temp WHERE tpBonID = ? AND (ID = ? OR (tpKeyID = ? AND tpKeyID <> 0))",
               {line.orderNumber, line.id, line.id});
}

void deleteOrderLines(Database& db, Id orderNumber, const std::vector<Id>& lineIds)
{
    inKeyLists(lineIds, [&](const Values& ids) {
        const QString list = keyListMarks(ids.size());
        Values values{orderNumber};
        values.insert(values.end(), ids.begin(), ids.end());
        values.insert(values.end(), ids.begin(), ids.end());
        db.executeLater("DELETE FROM tbl_temp WHERE tpBonID = ? AND (ID IN " + list + " OR (tpKeyID IN " + list +
                            " AND tpKeyID <> 0))",
                        values);
    });
}

QString GetTempLineText(const OrderLine& line)
{
    return line.name + " | PLU: " + line.plu + " | Preis: " + formatNumber(line.price);
}

void markAsOnTalons(Database& db, Id orderNumber, PrinterGroup group, bool alsoSent)
{
    // A text line has no quantity; its slip counter says whether it was sent, and must keep saying so.
    const QString counters =
        alsoSent ? "tpBestellTalonPrint = tpProdVol, tpBestellPrint = tpProdVol" : "tpBestellTalonPrint = tpProdVol";
    db.execute("UPDATE tbl_temp SET " + counters + " WHERE tpBonID = ? AND tpMode = ? AND tpProdVol <> 0",
               {orderNumber, group});
}

std::vector<OrderLine> linesOfSameVoucher(Database& db, const OrderLine& line)
{
    return db.list("SELECT * FROM tbl_temp WHERE ID = ? OR (tpEAN = ? AND tpEAN <> '') ORDER BY ID",
                   {line.id, line.voucherNumber}, readOrderLine);
}

void SetTempKundenNr(Database& db, Id orderNumber, Id customerId)
{
    db.update("tbl_temp", {{"tpKundenNr", customerId}}, "tpBonID = ?", {orderNumber});
}

} // namespace morvel
