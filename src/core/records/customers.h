#pragma once

#include "core/db/value.h"
#include "core/period.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of TBL_KUNDEN.
struct Customer {
    Id id = 0;          ///< oKID: the stable number by which orders, bills and vouchers refer to the customer
    QString number;     ///< KNummer: the customer number that people see
    QString salutation; ///< KFirma
    QString name;
    QString street;
    QString postcode;
    QString town;
    QString card; ///< KKARTE
    double discountPercent = 0;
    QString remark;
    QDate birthday; ///< invalid when unknown
    QDateTime created;
    QString email; ///< KEMAIL

    // For the fiscal journal. No screen edits these.
    QString country; ///< KLAND
    QString vatId;   ///< K_USTID
    QString type;    ///< K_TYP
};

/// Nothing for 0, which stands for "no customer".
std::optional<Customer> findCustomer(Database& db, Id id);
std::optional<Customer> findCustomerByNumber(Database& db, const QString& number);
std::optional<Customer> findCustomerByCard(Database& db, const QString& card);

/// The block printed on receipts: the number, then each part of the address that is set on a line of its own.
QString addressOf(const Customer& customer);

/// The same by oKID; "" for no customer.
QString GetKundenAdresse(Database& db, Id id);

/// The first free customer number of the 9,999,999 above [GLOBAL] DefaultKundenNr; "" when all are taken.
QString GetNextKundenNr(const Services& services);

/// Writes what the screens edit, the check value and the time of creation. Returns the new oKID.
Id insertCustomer(const Services& services, const Customer& customer);

/// Writes the edited fields of the customer `id`: a field left empty, an invalid birthday and a missing discount keep
/// what is stored, the remark is always written. The check value and the audit row follow the number stored. Throws
/// when the customer was deleted meanwhile.
void updateCustomer(const Services& services, Id id, const Customer& entered, std::optional<double> discountPercent);

/// Their bills keep the oKID.
void deleteCustomer(Database& db, Id id);

/// A row of the office's customer list.
struct CustomerTotals {
    Customer customer;
    double revenue = 0; ///< of their bills, by oKID
    int bills = 0;
};

/// Those whose number, salutation, name, street, town, card or remark contains the text, or whose postcode is it;
/// everybody for an empty text. In oKID order.
std::vector<CustomerTotals> listCustomers(Database& db, const QString& text);

/// A bill of a customer, for the office's customer screen.
struct CustomerBill {
    Id id = 0;
    QDateTime date;
    QString number; ///< Rechnungsnr
    double total = 0;
};

/// The customer's bills of the period, both bounds inclusive, cancelled ones and other registers' too, by date.
std::vector<CustomerBill> billsOfCustomer(Database& db, Id customerId, const Period& period);

/// What a customer's bills add up to.
struct CustomerVisits {
    int count = 0;
    double revenue = 0;
    QDateTime last; ///< invalid without a bill
};
CustomerVisits visitsOf(Database& db, Id customerId);

/// The search text that finds everybody.
inline constexpr const char* allCustomers = "*";

/// The customers whose number, card, salutation or name contains the text; nobody for an empty one.
std::vector<Customer> SearchKunden(Database& db, const QString& text);

} // namespace morvel
