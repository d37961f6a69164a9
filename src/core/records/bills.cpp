#include "core/records/bills.h"

#include "core/db/dialect.h"
#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/records/operator_code.h"
#include "core/services.h"

namespace morvel {
QString lastBillIdText(const Dialect& dialect)
{
    return "SELECT " + lastBillIdExpression(dialect);
}

namespace {

Bill readBill(const Row& row)
{
    return {.id = row["ID"].integer(),
            .number = row["Rechnungsnr"].text(),
            .date = row["Datum"].dateTime(),
            .personalId = row["PersonalID"].integer(),
            .registerId = row["KassenID"].text(),
            .text = row["Artikel"].text(),
            .total = row["Summe"].number(),
            .tip = row["Trinkgeld"].number(),
            .given = row["Gegeben"].number(),
            .paid = row["Bezahlt"].flag(),
            .paymentMethod = row["Cashmode"].text(),
            .cash = row["CASHNr"].integer() == 1,
            .closingNumber = row["Zabschlag"].integer(),
            .deposit = row["Eingabe"].flag(),
            .withdrawal = row["Ausgabe"].flag(),
            .voided = row["BStorno"].flag(),
            .customerId = row["KundenID"].integer(),
            .discountPercent = row["KundenRabatt"].number(),
            .customerText = row["KundenText"].text(),
            .tableText = row["TischText"].text(),
            .levelId = row["EbeneID"].integer(),
            .tableNumber = row["TischID"].integer(),
            .orderKind = row["TischMode"].as<OrderKind>(),
            .guests = row["GastMenge"].toInt(),
            .eatIn = row["INHAUS"].flag(),
            .journalId = row["BON_ID"].text(),
            .started = row["BON_START"].text(),
            .ended = row["BON_ENDE"].text(),
            .tseTransaction = row["TSE_TANR"].integer(),
            .tseCounter = row["TSE_TA_SIGZ"].integer(),
            .tseSignature = row["TSE_TA_SIG"].text()};
}

} // namespace

bool namesCancellation(const QString& billText)
{
    return billText == cancellationBillText;
}

bool namesVoucherSale(const QString& billText)
{
    return billText.startsWith(u"Gutschein", Qt::CaseInsensitive);
}

QString typedBillText(const QString& typed)
{
    return typed.isEmpty() || namesCancellation(typed) || namesVoucherSale(typed) ? u' ' + typed : typed;
}

bool Bill::isVoidable() const
{
    return !voided && !deposit && !withdrawal && !namesCancellation(text) && !namesVoucherSale(text);
}

std::optional<Bill> findBill(Database& db, Id id)
{
    return db.find("SELECT * FROM tbl_bestellungen WHERE ID = ?", {id}, readBill);
}

std::optional<Bill> findBillByNumber(Database& db, const QString& number)
{
    return db.find("SELECT * FROM tbl_bestellungen WHERE Rechnungsnr = ? ORDER BY ID DESC", {number}, readBill);
}

Id GetLastBestellungID(const Services& services)
{
    return services.db
        .value("SELECT ID FROM tbl_bestellungen WHERE PersonalID = ? AND Eingabe = 0 AND Ausgabe = 0 "
               "ORDER BY ID DESC LIMIT 1",
               {currentPersonalId(services.session)})
        .integer();
}

bool HasOpenBestellungen(Database& db)
{
    return db.exists("SELECT ID FROM tbl_bestellungen WHERE Zabschlag = 0 LIMIT 1");
}

QString lastBillIdExpression(const Dialect& dialect)
{
    return dialect.lastKeyExpression(tableNamed("tbl_bestellungen"));
}

void knowLastBillId(Database& db, const Value& last)
{
    db.knowSteadyValue(lastBillIdRead, {}, last);
}

Id insertBill(Transaction&, const Services& services, const Bill& bill)
{
    // The register gives the id, not the engine, so that it is known before the row is sent: the row then waits
    // to go with the transaction's next statement. No other register writes while the transaction lasts, and the id
    // follows the highest ever given, so no two bills share an id.
    Database& db = services.db;
    const Id id = db.steadyValue(lastBillIdRead).integer() + 1;
    const QString checked = bill.date.toString(u"ddMMyyyyHHmmss") + bill.number;
    db.insertLater("tbl_bestellungen", {{"ID", id},
                                        {"Rechnungsnr", bill.number},
                                        {"Datum", bill.date},
                                        {"PersonalID", bill.personalId},
                                        {"KassenID", bill.registerId},
                                        {"Artikel", bill.text},
                                        {"Summe", bill.total},
                                        {"Trinkgeld", bill.tip},
                                        {"Gegeben", bill.given},
                                        {"Bezahlt", bill.paid},
                                        {"Cashmode", bill.paymentMethod},
                                        {"CASHNr", bill.cash},
                                        {"Zabschlag", bill.closingNumber},
                                        {"Eingabe", bill.deposit},
                                        {"Ausgabe", bill.withdrawal},
                                        {"BStorno", bill.voided},
                                        {"KundenID", bill.customerId},
                                        {"KundenRabatt", bill.discountPercent},
                                        {"KundenText", bill.customerText},
                                        {"TischText", bill.tableText},
                                        {"EbeneID", bill.levelId},
                                        {"TischID", bill.tableNumber},
                                        {"TischMode", bill.orderKind},
                                        {"GastMenge", bill.guests},
                                        {"INHAUS", bill.eatIn},
                                        {"BON_ID", bill.journalId},
                                        {"BON_START", bill.started},
                                        {"BON_ENDE", bill.ended},
                                        {"TSE_TANR", bill.tseTransaction},
                                        {"TSE_TA_SIGZ", bill.tseCounter},
                                        {"TSE_TA_SIG", bill.tseSignature},
                                        {"Checkprotocol", services.cipher.checkValue(checked, CipherKey::Bill)}});
    // A server's own counter of the ids moves on past it, so that a row written with the engine's id still fits.
    if (const auto continued = db.dialect().continueKeyStatement(tableNamed("tbl_bestellungen")))
        db.executeLater(*continued);
    knowLastBillId(db, id);
    return id;
}

void markBillVoided(Database& db, Id id)
{
    db.execute("UPDATE tbl_bestellungen SET BStorno = 1 WHERE ID = ?", {id});
}

} // namespace morvel
