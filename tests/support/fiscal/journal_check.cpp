// Written against the tables alone, so that it shares no arithmetic with the bookings that it checks.

#include "support/fiscal/journal_check.h"

#include "core/amounts.h"
#include "core/db/database.h"
#include "core/db/schema.h"
#include "core/records/closings.h"
#include "fiscal/tse/signed_message.h"
#include "fiscal/tse/signing_key.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace morvel {

namespace {

/// A query that finds nothing in a sound journal; its first column names the culprit.
struct Rule {
    QString fault;
    QString query;
};

QString differs(const QString& left, const QString& right)
{
    return "ABS((" + left + ") - (" + right + ")) > 0.000004";
}

QString sumOf(const char* column, const char* table, const QString& condition)
{
    return QString("COALESCE((SELECT SUM(x.%1) FROM %2 x WHERE %3), 0)").arg(column, table, condition);
}

QString countOf(const char* table, const QString& condition)
{
    return QString("(SELECT COUNT(*) FROM %1 x WHERE %2)").arg(table, condition);
}

void addIdentityRules(std::vector<Rule>& rules, Id openPeriod)
{
    const QString open = QString::number(openPeriod);
    for (const Table& table : journalTables()) {
        const QString name = table.name;
        rules.push_back({name + ": sealed in the open period, or unsealed in a closed one",
                         "SELECT ID FROM " + name + " WHERE (Z_ERSTELLUNG = '') <> (Z_NR = " + open + ")"});
        if (std::ranges::any_of(table.columns, [](const Column& column) { return QString("BON_ID") == column.name; }))
            rules.push_back({name + ": not exactly one head",
                             "SELECT BON_ID FROM " + name + " r WHERE " +
                                 countOf("Bonkopf", "x.Z_NR = r.Z_NR AND x.BON_ID = r.BON_ID") + " <> 1"});
    }
    rules.push_back({"BON_ID used twice", "SELECT BON_ID FROM Bonkopf GROUP BY BON_ID HAVING COUNT(*) > 1"});
    rules.push_back({"final BON_ID without an end, or the reverse",
                     "SELECT BON_ID FROM Bonkopf WHERE (LENGTH(BON_ID) = 10) <> (BON_ENDE <> '')"});
    rules.push_back(
        {"open head in a sealed period", "SELECT BON_ID FROM Bonkopf WHERE BON_ENDE = '' AND Z_NR <> " + open});
    rules.push_back(
        {"position number used twice", "SELECT BON_ID FROM Bonpos_USt GROUP BY BON_ID, POS_ZEILE HAVING COUNT(*) > 1"});
    rules.push_back({"reference to nothing",
                     "SELECT BON_ID FROM Bon_Referenzen r WHERE " +
                         countOf("Bonkopf", "x.BON_ID = r.REF_BON_ID AND x.Z_NR = r.REF_Z_NR AND "
                                            "x.Z_KASSE_ID = r.REF_Z_KASSE_ID AND x.Z_ERSTELLUNG = r.REF_DATUM") +
                         " <> 1"});
    rules.push_back({"TSE counter used twice", "SELECT TSE_TA_SIGZ FROM TSE_Transaktionen WHERE TSE_TA_SIG <> '' "
                                               "GROUP BY TSE_ID, TSE_TA_SIGZ HAVING COUNT(*) > 1"});
    rules.push_back({"TSE transaction number used twice", "SELECT TSE_TANR FROM TSE_Transaktionen WHERE TSE_TANR <> 0 "
                                                          "GROUP BY TSE_ID, TSE_TANR HAVING COUNT(*) > 1"});
    rules.push_back({"neither a signature nor an error",
                     "SELECT BON_ID FROM TSE_Transaktionen WHERE (TSE_TA_SIG = '') = (TSE_TA_FEHLER = '')"});
}

void addReceiptRules(std::vector<Rule>& rules)
{
    const QString own = "x.Z_NR = h.Z_NR AND x.BON_ID = h.BON_ID";
    const QString receipts = "SELECT BON_ID FROM Bonkopf h WHERE BON_TYP = 'Beleg' AND ";
    for (const auto& [column, table] : {std::pair{"POS_BRUTTO", "Bonpos"},
                                        {"POS_BRUTTO", "Bonpos_USt"},
                                        {"BON_BRUTTO", "Bonkopf_USt"},
                                        {"BASISWAEH_BETRAG", "Bonkopf_Zahlarten"}})
        rules.push_back({QString("head differs from the sum of ") + table,
                         "SELECT BON_ID FROM Bonkopf h WHERE " + differs("h.UMS_BRUTTO", sumOf(column, table, own))});
    for (const char* table : {"Bonkopf_Zahlarten", "TSE_Transaktionen"})
        rules.push_back({QString("not exactly one row in ") + table, receipts + countOf(table, own) + " <> 1"});
    rules.push_back(
        {"positions without VAT rows", receipts + countOf("Bonpos", own) + " <> " + countOf("Bonpos_USt", own)});
    rules.push_back({"cancellation without a reference",
                     receipts + "BON_STORNO = '1' AND " + countOf("Bon_Referenzen", own) + " <> 1"});
    rules.push_back({"receipt without a bill", receipts + "BON_ID NOT IN (SELECT BON_ID FROM tbl_bestellungen)"});

    const QString sameKey = own + " AND x.UST_SCHLUESSEL = h.UST_SCHLUESSEL";
    rules.push_back({"VAT of a key differs from its positions'",
                     "SELECT BON_ID FROM Bonkopf_USt h WHERE UST_SCHLUESSEL = 0 OR " +
                         differs("BON_BRUTTO", sumOf("POS_BRUTTO", "Bonpos_USt", sameKey)) + " OR " +
                         differs("BON_UST", sumOf("POS_UST", "Bonpos_USt", sameKey))});
    rules.push_back({"gross is not net plus VAT",
                     "SELECT BON_ID FROM Bonkopf_USt WHERE " + differs("BON_BRUTTO", "BON_NETTO + BON_UST")});
    rules.push_back({"gross is not net plus VAT",
                     "SELECT BON_ID FROM Bonpos_USt WHERE " + differs("POS_BRUTTO", "POS_NETTO + POS_UST")});
    rules.push_back({"gross is not quantity times price",
                     "SELECT BON_ID FROM Bonpos WHERE ABS(POS_BRUTTO - MENGE * STK_BR) > 0.00501"});
}

void addBillRules(std::vector<Rule>& rules)
{
    const QString bills = "SELECT b.Rechnungsnr FROM tbl_bestellungen b JOIN Bonkopf h ON h.BON_ID = b.BON_ID WHERE ";
    const QString own = "x.Z_NR = h.Z_NR AND x.BON_ID = h.BON_ID";
    rules.push_back({"bill without a receipt", "SELECT Rechnungsnr FROM tbl_bestellungen b WHERE " +
                                                   countOf("Bonkopf", "x.BON_ID = b.BON_ID") + " <> 1"});
    rules.push_back({"receipt number used twice",
                     "SELECT Rechnungsnr FROM tbl_bestellungen GROUP BY Rechnungsnr HAVING COUNT(*) > 1"});
    rules.push_back({"bill's sum differs from the journal", bills + differs("b.Summe + b.Trinkgeld", "h.UMS_BRUTTO")});
    rules.push_back({"bill and receipt lie in different periods",
                     bills + "b.Zabschlag <> CASE WHEN h.Z_ERSTELLUNG = '' THEN 0 ELSE h.Z_NR END"});
    rules.push_back({"bill and receipt are paid differently",
                     bills + "b.CASHNr <> " + countOf("Bonkopf_Zahlarten", own + " AND x.ZAHLART_TYP = 'Bar'")});
    rules.push_back({"bill and receipt have different signatures",
                     bills + countOf("TSE_Transaktionen", own + " AND x.TSE_TA_SIG = b.TSE_TA_SIG") + " <> 1"});
    rules.push_back(
        {"sold lines without positions",
         bills + countOf("tbl_vwaren", "x.BonNr = b.ID AND x.ProdVol <> 0") + " <> " + countOf("Bonpos", own)});
}

void addClosingRules(std::vector<Rule>& rules)
{
    const QString own = "x.Z_NR = z.Z_NR";
    const QString cash = own + " AND x.ZAHLART_TYP = 'Bar'";
    const std::pair<const char*, QString> sums[] = {
        {"Z_SE_ZAHLUNGEN", sumOf("UMS_BRUTTO", "Bonkopf", own)},
        {"Z_SE_ZAHLUNGEN", sumOf("Z_UMS_BRUTTO", "Z_GV_Typ", own)},
        {"Z_SE_ZAHLUNGEN", sumOf("Z_ZAHLART_BETRAG", "Z_Zahlart", own)},
        {"Z_SE_BARZAHLUNGEN", sumOf("BASISWAEH_BETRAG", "Bonkopf_Zahlarten", cash)},
        {"Z_SE_BARZAHLUNGEN", sumOf("Z_ZAHLART_BETRAG", "Z_Zahlart", cash)},
        {"Z_SE_BARZAHLUNGEN", sumOf("ZAHLART_BETRAG_WAEH", "Z_Waehrungen", own)},
    };
    for (const auto& [column, sum] : sums)
        rules.push_back(
            {column + (" differs from " + sum), "SELECT Z_NR FROM Stamm_Abschluss z WHERE " + differs(column, sum)});
    rules.push_back({"closing without its journal head",
                     "SELECT Nr FROM tbl_zabschlag z WHERE " + countOf("Stamm_Abschluss", "x.Z_NR = z.Nr") + " <> 1"});
    rules.push_back({"VAT key without master data",
                     "SELECT UST_SCHLUESSEL FROM Z_GV_Typ z WHERE " +
                         countOf("Stamm_USt", own + " AND x.UST_SCHLUESSEL = z.UST_SCHLUESSEL") + " = 0"});
}

void checkSoldLines(Database& db, QStringList& faults)
{
    std::map<Id, Cents> sums;
    db.forEach("SELECT BonNr, ProdPrice, ProdVol FROM tbl_vwaren", {}, [&](const Row& line) {
        sums[line["BonNr"].integer()] += toCents(line["ProdPrice"].number() * line["ProdVol"].number());
    });
    qint64 previous = 0;
    db.forEach("SELECT ID, Rechnungsnr, Summe, Trinkgeld FROM tbl_bestellungen ORDER BY ID", {}, [&](const Row& bill) {
        const QString number = bill["Rechnungsnr"].text();
        if (sums[bill["ID"].integer()] != toCents(bill["Summe"].number() + bill["Trinkgeld"].number()))
            faults << "bill's sum differs from its lines: " + number;
        if (previous != 0 && number.toLongLong() != previous + 1)
            faults << "gap in the receipt numbers before " + number;
        previous = number.toLongLong();
    });
}

QString expectedReceiptData(Database& db, const Row& signature)
{
    const Values record{signature["Z_NR"].integer(), signature["BON_ID"].text()};
    std::array<double, 5> sums{};
    for (const Row& vat : db.rows("SELECT * FROM Bonkopf_USt WHERE Z_NR = ? AND BON_ID = ?", record)) {
        const int digit = vat["UST_SCHLUESSEL"].toInt() % 10;
        sums.at(digit >= 1 && digit <= 4 ? digit - 1 : 4) += vat["BON_BRUTTO"].number();
    }
    QStringList amounts;
    for (const double sum : sums)
        amounts << formatWithPoint(sum, 2);
    QString data = "Beleg^" + amounts.join(u'_') + u'^';
    for (const Row& payment : db.rows("SELECT * FROM Bonkopf_Zahlarten WHERE Z_NR = ? AND BON_ID = ?", record))
        if (payment["BASISWAEH_BETRAG"].number() != 0)
            data += formatWithPoint(payment["BASISWAEH_BETRAG"].number(), 2) +
                    (payment["ZAHLART_TYP"].text() == "Bar" ? ":Bar" : ":Unbar");
    return data;
}

bool verifies(Database& db, const Row& signature, const QStringList& clientIds)
{
    const auto device = db.row("SELECT * FROM Stamm_TSE WHERE Z_NR = ? AND TSE_ID = ?",
                               {signature["Z_NR"].integer(), signature["TSE_ID"].integer()});
    if (!device)
        return false;
    const QByteArray publicKey = QByteArray::fromBase64((*device)["TSE_PUBLIC_KEY"].text().toLatin1());
    const QByteArray serial = QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256);
    if (serial.toHex() != (*device)["TSE_SERIAL"].text())
        return false;
    return std::ranges::any_of(clientIds, [&](const QString& clientId) {
        const QDateTime end = QDateTime::fromString(signature["TSE_TA_ENDE"].text(), Qt::ISODateWithMs);
        const QByteArray message = signedMessage(
            {clientId, signature["TSE_TA_VORGANGSART"].text(), signature["TSE_VORGANGSDATEN"].text(),
             signature["TSE_TANR"].integer(), serial, signature["TSE_TA_SIGZ"].integer(), end.toSecsSinceEpoch()});
        return isValidSignature(publicKey, message, QByteArray::fromBase64(signature["TSE_TA_SIG"].text().toLatin1()));
    });
}

void checkSignatures(Database& db, QStringList& faults)
{
    QStringList clientIds;
    for (const char* query : {"SELECT DISTINCT KASSE_SERIENNR FROM Stamm_Kassen",
                              "SELECT DISTINCT TERMINAL_ID FROM Bonkopf", "SELECT DISTINCT Z_KASSE_ID FROM Stamm_TSE"})
        db.forEach(query, {}, [&](const Row& row) { clientIds << row.at(0).text(); });
    clientIds.removeDuplicates();

    for (const Row& signature : db.rows("SELECT * FROM TSE_Transaktionen ORDER BY ID")) {
        const QString data = signature["TSE_VORGANGSDATEN"].text();
        if (signature["TSE_TA_VORGANGSART"].text() == "Kassenbeleg-V1" && data != expectedReceiptData(db, signature))
            faults << "signed data differs from the receipt: " + data;
        if (!signature["TSE_TA_SIG"].text().isEmpty() && !verifies(db, signature, clientIds))
            faults << "signature does not verify: " + data;
    }
}

/// "2;\"Pils \"\"hell\"\"\";4.20" gives its name and its quantity in thousandths.
std::pair<QString, qint64> orderedQuantity(const QString& data)
{
    const qsizetype first = data.indexOf(u';');
    const qsizetype last = data.lastIndexOf(u';');
    const QString name = data.mid(first + 1, last - first - 1).chopped(1).mid(1).replace("\"\"", "\"");
    return {name, std::llround(data.left(first).toDouble() * 1000)};
}

/// From the journal alone, except for what the orders hold now: every unit signed for an order was sold by a receipt
/// or is still on an order, so whatever was added, voided, moved or repriced on the way was signed too.
void checkSignedOrders(Database& db, QStringList& faults)
{
    std::map<QString, qint64> signedLess;
    db.forEach("SELECT TSE_VORGANGSDATEN FROM TSE_Transaktionen WHERE TSE_TA_VORGANGSART = 'Bestellung-V1'", {},
               [&](const Row& row) {
                   const auto [name, quantity] = orderedQuantity(row.at(0).text());
                   signedLess[name] += quantity;
               });
    db.forEach("SELECT p.ARTIKELTEXT, p.MENGE FROM Bonpos p JOIN Bonkopf h ON h.Z_NR = p.Z_NR AND h.BON_ID = p.BON_ID "
               "WHERE h.BON_TYP = 'Beleg' AND h.BON_STORNO = '0' AND p.GV_TYP = 'Umsatz'",
               {}, [&](const Row& row) { signedLess[row.at(0).text()] -= std::llround(row.at(1).number() * 1000); });
    db.forEach("SELECT tpProdName, tpProdVol FROM tbl_temp "
               "WHERE tpPLU NOT IN ('FRTEXT', 'ZT', 'BL', 'TTEXT', 'KRT', 'GSA', 'GSR', 'GS', 'SGS', 'TRG')",
               {}, [&](const Row& row) { signedLess[row.at(0).text()] -= std::llround(row.at(1).number() * 1000); });
    for (const auto& [name, difference] : signedLess)
        if (difference != 0)
            faults << QString("signed for orders and sold or held differ by %1: %2").arg(difference / 1000.0).arg(name);
    db.forEach("SELECT TSE_TA_VORGANGSART, TSE_VORGANGSDATEN FROM TSE_Transaktionen WHERE TSE_TA_SIG = ''", {},
               [&](const Row& row) { faults << "not signed: " + row.at(0).text() + ' ' + row.at(1).text(); });
}

} // namespace

QStringList journalFaults(Database& db, JournalCheck check)
{
    std::vector<Rule> rules;
    addIdentityRules(rules, GetNextZAbschlagNr(db));
    addReceiptRules(rules);
    addBillRules(rules);
    addClosingRules(rules);

    QStringList faults;
    for (const Rule& rule : rules)
        db.forEach(rule.query, {}, [&](const Row& row) { faults << rule.fault + ": " + row.at(0).text(); });
    checkSoldLines(db, faults);
    checkSignatures(db, faults);
    if (check == JournalCheck::SignedOrders)
        checkSignedOrders(db, faults);
    return faults;
}

void expectSoundJournal(Database& db, JournalCheck check)
{
    for (const QString& fault : journalFaults(db, check))
        ADD_FAILURE() << "journal: " << fault.toStdString();
}

} // namespace morvel
