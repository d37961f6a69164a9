#include "fiscal/journal/order_journal.h"

#include "core/dates.h"
#include "core/db/dialect.h"
#include "core/db/sql_text.h"
#include "core/db/transaction.h"
#include "core/records/categories.h"
#include "core/records/closings.h"
#include "core/records/order_lines.h"
#include "core/records/register_data.h"
#include "fiscal/journal/master_data.h"
#include "fiscal/journal/rows.h"
#include "fiscal/tse/signer.h"

#include <map>

namespace morvel {

namespace {

/// An open order's rows go by its bare number, which no final BON_ID equals.
QString openBonId(Id orderNumber)
{
    return QString::number(orderNumber);
}

/// The order's open record, whose head is written if need be.
JournalRecord openRecord(Transaction&, const Till& till, Id orderNumber, const OrderFacts& facts)
{
    JournalRecord record{till.session.strKassenID, 0, openBonId(orderNumber)};
    // A closing gives every open head its final number, so a head under the bare number is the open period's.
    record.period = facts.headPeriod != 0 ? facts.headPeriod : GetNextZAbschlagNr(till.db);
    if (facts.headPeriod != 0)
        return record;

    JournalHead head;
    head.number = orderNumber;
    head.type = orderJournalType;
    head.start = formatIsoDateTime(till.clock.now());
    head.personalId = currentPersonalId(till.session);
    head.operatorLogin = facts.operatorLogin;
    head.customerId = facts.customerId;
    InsertBonkopf(till.db, record, head);
    return record;
}

JournalRecord openRecord(Transaction& transaction, const Till& till, Id orderNumber)
{
    return openRecord(transaction, till, orderNumber, readOrderFacts(till, orderNumber, 0));
}

void insertPosition(const Services& services, const JournalRecord& record, const OrderLine& line)
{
    JournalPosition position = describedPosition(services, line.plu, line.name, line.categoryId, line.voucherNumber);
    position.number = line.id;
    position.quantity = line.quantity;
    InsertBonpos(services.db, record, position);
}

void sign(Transaction& transaction, const Till& till, const JournalRecord& record, const Process& process)
{
    TseTransaction started = till.tse.TSEStartTransaction(transaction);
    InsertTSETransaktion(till.db, record, process, till.tse.TSEFinishTransaction(started, process));
}

/// An order has one customer at most, so whatever discount position it had goes.
void replaceCustomer(Database& db, const JournalRecord& record, Id customerId)
{
    db.update("Bonkopf", customerFields(db, customerId), "BON_ID = ?", {record.bonId});
    db.execute("DELETE FROM Bonpos WHERE BON_ID = ? AND ART_NR = ?",
               {record.bonId, lineKindCode(LineKind::CustomerDiscount)});
}

JournalPosition discountPosition(Id orderNumber, double percent)
{
    JournalPosition position;
    position.number = orderNumber;
    position.text = "K-Rabatt " + formatNumber(percent) + u'%';
    position.businessCase = business_case::discount;
    position.articleNumber = lineKindCode(LineKind::CustomerDiscount);
    position.categoryName = "0";
    position.eatIn = true;
    position.quantity = 1;
    return position;
}

void rename(Database& db, const QString& bonId, const QString& finalId, const QString& ended, bool positionsLeft = true)
{
    db.executeLater("UPDATE Bonkopf SET BON_ID = ?, BON_ENDE = ? WHERE BON_ID = ?", {finalId, ended, bonId});
    if (positionsLeft)
        db.executeLater("UPDATE Bonpos SET BON_ID = ? WHERE BON_ID = ?", {finalId, bonId});
    db.executeLater("UPDATE TSE_Transaktionen SET BON_ID = ? WHERE BON_ID = ?", {finalId, bonId});
}

/// `rename` for many journals at once, in a few statements whatever their number.
void renameAll(Database& db, const std::vector<QString>& bonIds, const std::vector<QString>& finalIds,
               const QString& ended)
{
    std::map<QString, QString> finalIdOf;
    for (std::size_t index = 0; index < bonIds.size(); ++index)
        finalIdOf[bonIds[index]] = finalIds[index];
    inKeyLists(Values(bonIds.begin(), bonIds.end()), [&](const Values& ids) {
        Values renamed;
        for (const Value& id : ids) {
            renamed.push_back(id);
            renamed.push_back(finalIdOf.at(id.text()));
        }
        const QString newId = "BON_ID = CASE BON_ID" + textByKeyMarks(ids.size()) + " END";
        const QString where = " WHERE BON_ID IN " + keyListMarks(ids.size());
        Values headValues = renamed;
        headValues.push_back(ended);
        headValues.insert(headValues.end(), ids.begin(), ids.end());
        db.executeLater("UPDATE Bonkopf SET " + newId + ", BON_ENDE = ?" + where, headValues);
        Values values = renamed;
        values.insert(values.end(), ids.begin(), ids.end());
        db.executeLater("UPDATE Bonpos SET " + newId + where, values);
        db.executeLater("UPDATE TSE_Transaktionen SET " + newId + where, values);
    });
}

void giveFinalId(Transaction& transaction, const Services& services, const QString& bonId)
{
    rename(services.db, bonId, nextFinalBonId(transaction, services.db), formatIsoDateTime(services.clock.now()));
}

} // namespace

namespace {

/// The facts in one row, after the columns of the row beside them when there is one, which then names the category;
/// nothing when that row is missing.
std::optional<Row> factsRow(const Till& till, Id orderNumber, Id categoryId, bool drawsLineId, const RowBeside* beside)
{
    Database& db = till.db;
    const Dialect& dialect = db.dialect();
    // The steady values as their records read them alone, which they are told in factsOf.
    const QString period = "(COALESCE(" + lastClosingRead.inside(dialect) + ", 0) + 1)";
    const QString table = "FROM tbl_tische WHERE BonNr = ? AND BonNr <> 0";
    QString sql = "SELECT " + (beside ? beside->columns + ", " + beside->category + " AS LineCategory, " : QString()) +
                  "(SELECT Z_NR FROM Bonkopf WHERE BON_ID = ?) AS HeadPeriod, " + period +
                  " AS Period, (SELECT aktive " + table + ") AS TableActive, (SELECT KundenNr " + table +
                  ") AS Customer, " + "(SELECT Login FROM tbl_personal WHERE PersonalID = ?) AS Login, " +
                  categoryNameRead.inside(dialect, {beside ? beside->category : QString("?")}) + " AS Category, " +
                  periodTseIdRead.inside(dialect, {period, "?"}) + " AS TseId, " +
                  registerSerialRead.inside(dialect, {period}) + " AS Serial" +
                  (drawsLineId ? ", " + nextOrderLineIdExpression(db) + " AS NextLineId" : QString());
    Values values{openBonId(orderNumber), orderNumber, orderNumber, currentPersonalId(till.session)};
    if (!beside)
        values.push_back(categoryId);
    values.push_back(till.tse.serial());
    if (beside) {
        sql += beside->rest;
        values.insert(values.end(), beside->values.begin(), beside->values.end());
    }
    return db.row(sql, values);
}

OrderFacts factsOf(const Till& till, const Row& facts, Id categoryId, bool drawsLineId)
{
    Database& db = till.db;
    const Id openPeriod = facts["Period"].integer();
    knowOpenPeriod(db, openPeriod);
    if (categoryId != 0)
        knowKategorieName(db, categoryId, facts["Category"]);
    if (const QString tseSerial = till.tse.serial(); !tseSerial.isEmpty())
        knowOpenPeriodTseId(db, openPeriod, tseSerial, facts["TseId"]);
    knowKasseSeriennr(db, openPeriod, facts["Serial"]);

    const Value& active = facts["TableActive"];
    return {.headPeriod = facts["HeadPeriod"].integer(),
            .tableActive = active.isNull() ? std::nullopt : std::optional(active.flag()),
            .customerId = facts["Customer"].integer(),
            .operatorLogin = facts["Login"].text(),
            .nextLineId = drawsLineId ? facts["NextLineId"].integer() : 0};
}

} // namespace

OrderFacts readOrderFacts(const Till& till, Id orderNumber, Id categoryId, bool drawsLineId)
{
    return factsOf(till, factsRow(till, orderNumber, categoryId, drawsLineId, nullptr).value(), categoryId,
                   drawsLineId);
}

std::optional<OrderFacts> readOrderFactsBeside(const Till& till, Id orderNumber, const RowBeside& beside,
                                               const std::function<void(const Row&)>& use, bool drawsLineId)
{
    const std::optional<Row> facts = factsRow(till, orderNumber, 0, drawsLineId, &beside);
    if (!facts)
        return std::nullopt;
    use(*facts);
    return factsOf(till, *facts, (*facts)["LineCategory"].integer(), drawsLineId);
}

void journalOrderLine(const Till& till, const OrderLine& line, const OrderFacts& facts)
{
    if (line.kind() == LineKind::FreeText)
        return;
    Transaction transaction(till.db);
    const JournalRecord record = openRecord(transaction, till, line.orderNumber, facts);
    insertPosition(till, record, line);
    if (!paysByVoucher(line.kind()))
        sign(transaction, till, record, orderProcess(line.quantity, line.name, line.price));
    transaction.commit();
}

void journalOrderLine(const Till& till, const OrderLine& line)
{
    if (line.kind() == LineKind::FreeText)
        return;
    Transaction transaction(till.db);
    journalOrderLine(till, line, readOrderFacts(till, line.orderNumber, line.categoryId));
    transaction.commit();
}

void TSESignVorgang(const Till& till, const Process& process, Id orderNumber)
{
    Transaction transaction(till.db);
    sign(transaction, till, openRecord(transaction, till, orderNumber), process);
    transaction.commit();
}

void signLineChange(const Till& till, const OrderLine& line, double change)
{
    if (line.kind() != LineKind::FreeText && !paysByVoucher(line.kind()) && change != 0)
        TSESignVorgang(till, orderProcess(change, line.name, line.price), line.orderNumber);
}

void journalOrderCustomer(const Till& till, Id orderNumber, Id customerId, double discountPercent)
{
    Transaction transaction(till.db);
    const JournalRecord record = openRecord(transaction, till, orderNumber);
    replaceCustomer(till.db, record, customerId);
    InsertBonpos(till.db, record, discountPosition(orderNumber, discountPercent));
    sign(transaction, till, record, otherProcess("Kundenrabatt: " + formatWithPoint(discountPercent, 2) + u'%'));
    transaction.commit();
}

void journalOrderCustomerRemoved(const Till& till, Id orderNumber)
{
    Transaction transaction(till.db);
    const JournalRecord record = openRecord(transaction, till, orderNumber);
    replaceCustomer(till.db, record, 0);
    sign(transaction, till, record, otherProcess("Löschen Kundenrabatt"));
    transaction.commit();
}

void endOrderJournal(const Services& services, Id orderNumber)
{
    const auto isOpen = [&] { return !orderJournalStart(services.db, orderNumber).isEmpty(); };
    if (!services.db.inTransaction() && !isOpen())
        return; // without waiting for the other registers
    Transaction transaction(services.db);
    if (isOpen())
        giveFinalId(transaction, services, openBonId(orderNumber));
    transaction.commit();
}

void endOpenOrderJournal(const Services& services, Id orderNumber, const QString& finalId, bool positionsLeft)
{
    rename(services.db, openBonId(orderNumber), finalId, formatIsoDateTime(services.clock.now()), positionsLeft);
}

std::vector<QString> endAllOrderJournals(Transaction& transaction, const Services& services, Id period)
{
    Database& db = services.db;
    const std::vector<QString> open =
        db.list("SELECT BON_ID FROM Bonkopf WHERE Z_NR = ? AND BON_TYP = ? AND BON_ENDE = '' ORDER BY BON_START, ID",
                {period, orderJournalType}, [](const Row& head) { return head["BON_ID"].text(); });
    const std::vector<QString> finalIds = nextFinalBonIds(transaction, db, qint64(open.size()));
    renameAll(db, open, finalIds, formatIsoDateTime(services.clock.now()));
    return finalIds;
}

QString orderJournalStart(Database& db, Id orderNumber)
{
    return db.steadyValue(orderJournalStartRead, {openBonId(orderNumber)}).text();
}

void knowOrderJournalStart(Database& db, Id orderNumber, const Value& start)
{
    db.knowSteadyValue(orderJournalStartRead, {openBonId(orderNumber)}, start);
}

} // namespace morvel
