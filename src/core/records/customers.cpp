#include "core/records/customers.h"

#include "core/amounts.h"
#include "core/db/sql_text.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/plain_text.h"
#include "core/records/stable_number.h"
#include "core/records/text_match.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

Customer readCustomer(const Row& row)
{
    return {.id = row["oKID"].integer(),
            .number = row["KNummer"].text(),
            .salutation = row["KFirma"].text(),
            .name = row["KName"].text(),
            .street = row["KSTRASSE"].text(),
            .postcode = row["KPLZ"].text(),
            .town = row["KORT"].text(),
            .card = row["KKARTE"].text(),
            .discountPercent = row["KRabatt"].number(),
            .remark = row["KCOMMENT"].text(),
            .birthday = row["KGEBURTSTAG"].dateTime().date(),
            .created = row["KDATUM"].dateTime(),
            .email = row["KEMAIL"].text(),
            .country = row["KLAND"].text(),
            .vatId = row["K_USTID"].text(),
            .type = row["K_TYP"].text()};
}

std::optional<Customer> findBy(Database& db, const char* column, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return db.find("SELECT * FROM TBL_KUNDEN WHERE " + equalsIgnoringCase(column, text) + " ORDER BY ID LIMIT 1",
                   {text}, readCustomer);
}

Fields editableFields(const Services& services, const Customer& customer)
{
    return {{"KNummer", customer.number},
            {"KFirma", customer.salutation},
            {"KName", customer.name},
            {"KSTRASSE", customer.street},
            {"KPLZ", customer.postcode},
            {"KORT", customer.town},
            {"KKARTE", customer.card},
            {"KRabatt", customer.discountPercent},
            {"KCOMMENT", customer.remark},
            {"KGEBURTSTAG", customer.birthday},
            {"KEMAIL", customer.email},
            {"Checkprotocol", services.cipher.checkValue(customer.number, CipherKey::Customer)}};
}

} // namespace

std::optional<Customer> findCustomer(Database& db, Id id)
{
    if (id == 0)
        return std::nullopt;
    return db.find("SELECT * FROM TBL_KUNDEN WHERE oKID = ? ORDER BY ID", {id}, readCustomer);
}

std::optional<Customer> findCustomerByNumber(Database& db, const QString& number)
{
    return findBy(db, "KNummer", number);
}

std::optional<Customer> findCustomerByCard(Database& db, const QString& card)
{
    return findBy(db, "KKARTE", card);
}

QString addressOf(const Customer& customer)
{
    QStringList lines{"Kunden-Nr.: " + customer.number, customer.salutation, customer.name, customer.street,
                      QString(customer.postcode + u' ' + customer.town).trimmed()};
    for (QString& line : lines)
        line = oneLine(line); // each field is a line of its own
    lines.removeAll(QString());
    return lines.join("\r\n");
}

QString GetKundenAdresse(Database& db, Id id)
{
    const std::optional<Customer> customer = findCustomer(db, id);
    return customer ? addressOf(*customer) : QString();
}

QString GetNextKundenNr(const Services& services)
{
    QSet<QString> taken;
    services.db.forEach("SELECT KNummer FROM TBL_KUNDEN", {}, [&](const Row& row) { taken << row.at(0).text(); });
    constexpr qint64 candidates = 9'999'999;
    const qint64 base = parseInteger(services.settings.GetINIValue(setting::DefaultKundenNr)).value_or(0);
    for (qint64 number = base + 1; number <= base + candidates; ++number) {
        if (!taken.contains(QString::number(number)))
            return QString::number(number);
    }
    return {};
}

Id insertCustomer(const Services& services, const Customer& customer)
{
    Fields fields = editableFields(services, customer);
    fields.push_back({"KDATUM", services.clock.now()});
    return insertWithStableNumber(services.db, "TBL_KUNDEN", "oKID", fields);
}

void updateCustomer(const Services& services, Id id, const Customer& entered, std::optional<double> discountPercent)
{
    Transaction transaction(services.db);
    const std::optional<Customer> stored = findCustomer(services.db, id);
    if (!stored)
        throw Failure("Der Kunde wurde inzwischen gelöscht.");
    const auto kept = [](const QString& typed, const QString& old) { return typed.isEmpty() ? old : typed; };
    const QString number = kept(entered.number, stored->number);
    services.db.update("TBL_KUNDEN",
                       {{"KNummer", number},
                        {"KFirma", kept(entered.salutation, stored->salutation)},
                        {"KName", kept(entered.name, stored->name)},
                        {"KSTRASSE", kept(entered.street, stored->street)},
                        {"KPLZ", kept(entered.postcode, stored->postcode)},
                        {"KORT", kept(entered.town, stored->town)},
                        {"KKARTE", kept(entered.card, stored->card)},
                        {"KEMAIL", kept(entered.email, stored->email)},
                        {"KRabatt", discountPercent.value_or(stored->discountPercent)},
                        {"KCOMMENT", entered.remark},
                        {"KGEBURTSTAG", entered.birthday.isValid() ? entered.birthday : stored->birthday},
                        {"Checkprotocol", services.cipher.checkValue(number, CipherKey::Customer)}},
                       "oKID = ?", {id});
    WriteAuswertung(services, "Kunden ändern: " + number);
    transaction.commit();
}

void deleteCustomer(Database& db, Id id)
{
    db.execute("DELETE FROM TBL_KUNDEN WHERE oKID = ?", {id});
}

std::vector<CustomerTotals> listCustomers(Database& db, const QString& text)
{
    QString where;
    Values values;
    if (!text.isEmpty()) {
        QStringList contains;
        for (const char* column : {"KNummer", "KFirma", "KName", "KSTRASSE", "KORT", "KKARTE", "KCOMMENT"}) {
            contains << QString("fold(k.%1) LIKE fold(?) ESCAPE '!'").arg(column);
            values.push_back(likeContaining(text));
        }
        contains << "k.KPLZ = ?";
        values.push_back(text);
        where = " WHERE " + contains.join(" OR ");
    }
    return db.list("SELECT k.*, b.bills, b.cents FROM TBL_KUNDEN k LEFT JOIN "
                   "(SELECT KundenID, COUNT(*) AS bills, SUM(ROUND(Summe * 100)) AS cents FROM tbl_bestellungen "
                   "GROUP BY KundenID) b ON b.KundenID = k.oKID" +
                       where + " ORDER BY k.oKID, k.ID",
                   values, [](const Row& row) {
                       return CustomerTotals{readCustomer(row), fromCents(Cents(std::llround(row["cents"].number()))),
                                             int(row["bills"].integer())};
                   });
}

std::vector<CustomerBill> billsOfCustomer(Database& db, Id customerId, const Period& period)
{
    QString sql = "SELECT ID, Datum, Rechnungsnr, Summe FROM tbl_bestellungen WHERE KundenID = ?";
    Values values{customerId};
    if (period.from) {
        sql += " AND Datum >= ?";
        values.push_back(*period.from);
    }
    if (period.to) {
        sql += " AND Datum <= ?";
        values.push_back(*period.to);
    }
    return db.list(sql + " ORDER BY Datum, ID", values, [](const Row& row) {
        return CustomerBill{row["ID"].integer(), row["Datum"].dateTime(), row["Rechnungsnr"].text(),
                            row["Summe"].number()};
    });
}

CustomerVisits visitsOf(Database& db, Id customerId)
{
    CustomerVisits visits;
    Cents revenue = 0;
    db.forEach("SELECT Summe, Datum FROM tbl_bestellungen WHERE KundenID = ?", {customerId}, [&](const Row& bill) {
        ++visits.count;
        revenue += toCents(bill["Summe"].number());
        visits.last = std::max(visits.last, bill["Datum"].dateTime());
    });
    visits.revenue = fromCents(revenue);
    return visits;
}

std::vector<Customer> SearchKunden(Database& db, const QString& text)
{
    if (text.isEmpty())
        return {};
    if (text == allCustomers)
        return db.list("SELECT * FROM TBL_KUNDEN ORDER BY oKID, ID", {}, readCustomer);
    const QString pattern = likeContaining(text);
    return db.list("SELECT * FROM TBL_KUNDEN "
                   "WHERE fold(KNummer) LIKE fold(?) ESCAPE '!' OR fold(KKARTE) LIKE fold(?) ESCAPE '!' "
                   "OR fold(KFirma) LIKE fold(?) ESCAPE '!' OR fold(KName) LIKE fold(?) ESCAPE '!' ORDER BY ID",
                   {pattern, pattern, pattern, pattern}, readCustomer);
}

} // namespace morvel
