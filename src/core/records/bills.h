#pragma once

#include "core/db/steady_read.h"
#include "core/db/value.h"
#include "core/records/order_kind.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace morvel {

class Database;
class Dialect;
struct Services;
class Transaction;

/// What a cancellation receipt has as its text.
inline constexpr const char* cancellationBillText = "Storno";

/// What the text of a bill tells of its kind.
bool namesCancellation(const QString& billText);
bool namesVoucherSale(const QString& billText);

/// An address or a reason as the text of a bill. A blank goes in front of one that would pass for a kind.
QString typedBillText(const QString& typed);

/// A row of tbl_bestellungen: a paid bill, a cancellation, a cash movement or a voucher sale. Only the fiscal
/// bookings write one.
struct Bill {
    Id id = 0;
    QString number;                        ///< Rechnungsnr, with its leading zeros
    QDateTime date;                        ///< Datum
    Id personalId = 0;                     ///< without the register prefix
    QString registerId;                    ///< KassenID
    QString text;                          ///< Artikel: what kind of receipt it is, the delivery address, or a blank
    double total = 0;                      ///< Summe, without the tip
    double tip = 0;                        ///< Trinkgeld
    double given = 0;                      ///< Gegeben
    bool paid = true;                      ///< Bezahlt
    QString paymentMethod;                 ///< Cashmode: the method's name
    bool cash = false;                     ///< CASHNr
    Id closingNumber = 0;                  ///< Zabschlag; 0 in the open period
    bool deposit = false;                  ///< Eingabe
    bool withdrawal = false;               ///< Ausgabe
    bool voided = false;                   ///< BStorno: voided as a whole, or the refund of a voucher
    Id customerId = 0;                     ///< KundenID
    double discountPercent = 0;            ///< KundenRabatt
    QString customerText;                  ///< KundenText
    QString tableText;                     ///< TischText
    Id levelId = 0;                        ///< EbeneID
    Id tableNumber = 0;                    ///< TischID
    OrderKind orderKind = OrderKind::None; ///< TischMode
    int guests = 0;                        ///< GastMenge
    bool eatIn = false;                    ///< INHAUS
    QString journalId;                     ///< BON_ID of its rows in the fiscal journal
    QString started;                       ///< BON_START, "2026-12-24T18:05:09"
    QString ended;                         ///< BON_ENDE
    qint64 tseTransaction = 0;             ///< TSE_TANR; this and the next two are 0, 0 and "" when nothing was signed
    qint64 tseCounter = 0;                 ///< TSE_TA_SIGZ
    QString tseSignature;                  ///< TSE_TA_SIG

    /// An ordinary bill that still stands; only such a one can be voided or reactivated.
    bool isVoidable() const;
};

std::optional<Bill> findBill(Database& db, Id id);

/// The newest one, should imported bills share the receipt number.
std::optional<Bill> findBillByNumber(Database& db, const QString& number);

/// The logged-in operator's newest bill that is no cash movement; 0 when there is none.
Id GetLastBestellungID(const Services& services);

/// Whether the open period has bills.
bool HasOpenBestellungen(Database& db);

/// Writes the check value too, and returns the ID, which it draws from the highest given: so it is called inside the
/// transaction that holds the lock from that read to the insert.
Id insertBill(Transaction& transaction, const Services& services, const Bill& bill);
/// An expression for the highest bill ID ever given, which the next bill's follows.
QString lastBillIdExpression(const Dialect& dialect);
QString lastBillIdText(const Dialect& dialect);
/// The highest bill ID ever given, so that a bill deleted before the first operation leaves its ID unused.
inline constexpr SteadyRead lastBillIdRead(lastBillIdText);
/// Tells the open transaction the highest bill ID, when another read of that expression has already given it.
void knowLastBillId(Database& db, const Value& last);

void markBillVoided(Database& db, Id id);

} // namespace morvel
