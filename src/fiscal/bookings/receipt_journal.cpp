#include "fiscal/bookings/receipt_journal.h"

#include "core/db/sql_text.h"
#include "core/setting_keys.h"

#include <algorithm>
#include <map>

namespace morvel {

namespace {

JournalPosition positionOf(const Services& services, const DraftReceipt& receipt, const SoldLine& sold)
{
    JournalPosition position = describedPosition(services, sold.plu, sold.name, sold.categoryId, sold.voucherNumber);
    position.eatIn = receipt.bill.eatIn;
    position.voided = "0";
    position.vatKey = sold.vat.key;

    // A sold line is taken back by its price, a position by its quantity.
    const int sign = receipt.takesBack ? -1 : 1;
    position.quantity = sign * sold.quantity;
    position.unitPrice = sign * sold.price;

    const bool movesCash = !receipt.cashMovementCase.isEmpty();
    if (movesCash)
        position.businessCase = receipt.cashMovementCase;
    position.amount = TaxedAmount::ofPosition(sold.totalCents(), movesCash ? 0 : sold.vat.percent, sold.kind());
    return position;
}

/// The open order's positions of the lines paid in full go over to the receipt, which writes them anew with the rest.
void takeOverPositions(Database& db, Id orderNumber, const std::vector<Id>& numbers)
{
    inKeyLists(numbers, [&](const Values& list) {
        Values values{QString::number(orderNumber), business_case::discount};
        for (const Value& number : list)
            values.push_back(QString::number(number.integer()));
        db.executeLater("DELETE FROM Bonpos WHERE BON_ID = ? AND GV_TYP <> ? AND POS_ZEILE IN " +
                            keyListMarks(list.size()),
                        values);
    });
}

/// The receipt's positions and their VAT, by the order of its lines; a position of an order line keeps its number.
void describePositions(const Services& services, const JournalRecord& record, const DraftReceipt& receipt,
                       ReceiptJournal& journal)
{
    Id lastNumber = 0;
    for (const ReceiptLine& line : receipt.lines)
        lastNumber = std::max(lastNumber, line.orderLineId);

    for (const ReceiptLine& line : receipt.lines) {
        if (line.sold.quantity == 0)
            continue;
        JournalPosition position = positionOf(services, receipt, line.sold);
        position.number = line.orderLineId != 0 ? line.orderLineId : ++lastNumber;
        if (line.takesOverPosition)
            journal.takenOver.push_back(line.orderLineId);
        journal.positions.push_back(recordRowFields(record, positionFields(record, position)));
        journal.positionVat.push_back(recordRowFields(record, {{"POS_ZEILE", QString::number(position.number)},
                                                               {"UST_SCHLUESSEL", position.vatKey},
                                                               {"POS_BRUTTO", position.amount.grossValue()},
                                                               {"POS_NETTO", position.amount.netValue()},
                                                               {"POS_UST", position.amount.vatValue()}}));
        journal.byVatKey[position.vatKey] += position.amount;
    }
}

void writeHead(Database& db, const JournalRecord& record, const DraftReceipt& receipt, Cents gross)
{
    const Bill& bill = receipt.bill;
    InsertBonkopf(db, record,
                  {.number = bill.number.toLongLong(),
                   .type = "Beleg",
                   .name = receipt.name,
                   .cancellation = receipt.takesBack ? "1" : "0",
                   .start = bill.started,
                   .end = bill.ended,
                   .personalId = bill.personalId,
                   .operatorLogin = receipt.operatorLogin,
                   .gross = gross,
                   .customerId = bill.customerId});
    const QString table = receipt.takesBack ? receipt.takesBack->tableText : bill.tableText;
    if (!table.isEmpty())
        insertRecordRow(db, "Bonkopf_AbrKreis", record, {{"ABRECHNUNGSKREIS", table}});
}

/// The cash flag decides, so that the journal's cash is what lies in the drawer whatever type was chosen beside it.
QString paymentTypeOf(const PaymentMethod& method)
{
    if (method.cash)
        return cashPaymentType;
    const bool cashless = method.type != cashPaymentType && paymentTypes().contains(method.type);
    return cashless ? method.type : "Unbar";
}

void writePayment(const Services& services, const JournalRecord& record, const PaymentMethod& method, Cents gross)
{
    insertRecordRow(services.db, "Bonkopf_Zahlarten", record,
                    {{"ZAHLART_TYP", paymentTypeOf(method)},
                     {"ZAHLART_NAME", method.name},
                     {"ZAHLWAEH_CODE", services.settings.GetINIValue(setting::smCurrency)},
                     {"ZAHLWAEH_BETRAG", fromCents(gross)},
                     {"BASISWAEH_BETRAG", fromCents(gross)}});
}

/// While the original's period is open, its closing time and register are not known; sealing fills them in.
void writeReference(Database& db, const JournalRecord& record, const Bill& original)
{
    const auto head =
        db.row("SELECT Z_KASSE_ID, Z_ERSTELLUNG, Z_NR FROM Bonkopf WHERE BON_ID = ?", {original.journalId});
    if (!head)
        return; // an imported bill has no journal rows
    insertRecordRow(db, "Bon_Referenzen", record,
                    {{"REF_TYP", "Transaktion"},
                     {"REF_DATUM", (*head)["Z_ERSTELLUNG"]},
                     {"REF_Z_KASSE_ID", (*head)["Z_KASSE_ID"]},
                     {"REF_Z_NR", (*head)["Z_NR"].integer()},
                     {"REF_BON_ID", original.journalId}});
}

} // namespace

LineColumns countLinePositions(Id orderNumber, std::map<Id, qint64>& positions)
{
    // One pass over the order's journal counts the positions of all lines.
    return {", COALESCE(jp.Positions, 0) AS JournalPositions",
            {},
            " LEFT JOIN (SELECT POS_ZEILE, COUNT(*) AS Positions FROM Bonpos WHERE BON_ID = ? AND GV_TYP <> ? "
            "GROUP BY POS_ZEILE) jp ON jp.POS_ZEILE = CAST(t.ID AS TEXT)",
            {QString::number(orderNumber), business_case::discount},
            [&positions](const OrderLine& line, const Row& row) {
                positions[line.id] = row["JournalPositions"].integer();
            }};
}

ReceiptJournal receiptJournal(const Services& services, const JournalRecord& record, const DraftReceipt& receipt)
{
    ReceiptJournal journal;
    describePositions(services, record, receipt, journal);
    std::map<int, Cents> grossByVatKey;
    for (const auto& [key, amount] : journal.byVatKey) {
        grossByVatKey[key] = amount.gross;
        journal.gross += amount.gross;
    }
    journal.process = receiptProcess(grossByVatKey, receipt.method.cash);
    return journal;
}

void writeReceiptJournal(const Services& services, const JournalRecord& record, const DraftReceipt& receipt,
                         const ReceiptJournal& journal)
{
    Database& db = services.db;
    if (receipt.orderNumber != 0)
        takeOverPositions(db, receipt.orderNumber, journal.takenOver);
    db.insertRows("Bonpos", journal.positions);
    db.insertRows("Bonpos_USt", journal.positionVat);
    std::vector<Fields> vatRows;
    for (const auto& [key, amount] : journal.byVatKey)
        vatRows.push_back(recordRowFields(record, {{"UST_SCHLUESSEL", key},
                                                   {"BON_BRUTTO", amount.grossValue()},
                                                   {"BON_NETTO", amount.netValue()},
                                                   {"BON_UST", amount.vatValue()}}));
    db.insertRows("Bonkopf_USt", vatRows);
    writeHead(db, record, receipt, journal.gross);
    writePayment(services, record, receipt.method, journal.gross);
    if (receipt.takesBack)
        writeReference(db, record, *receipt.takesBack);
}

} // namespace morvel
