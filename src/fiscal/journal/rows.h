#pragma once

#include "core/amounts.h"
#include "core/db/database.h"
#include "core/records/line_kind.h"

#include <QString>

#include <optional>

// The journal's rows as the files of this folder write them. Everybody else uses the operations built on these.

namespace morvel {

struct Process;
struct Services;
struct Signature;
class Transaction;

/// The business cases (GV_TYP) that bookings know of.
namespace business_case {
inline constexpr const char* sale = "Umsatz";
inline constexpr const char* discount = "Rabatt";
inline constexpr const char* tip = "TrinkgeldAN";
inline constexpr const char* cashTransit = "Geldtransit";
} // namespace business_case

/// The ZAHLART_TYP of cash.
inline constexpr const char* cashPaymentType = "Bar";

/// The journal keeps net amounts and VAT this exactly, so that many positions add up to the VAT of their sum.
inline constexpr int journalPlaces = 5;

/// The GV_TYP of a line; that of a voucher depends on [GLOBAL] GSMode.
QString businessCaseOf(const Services& services, LineKind kind);

/// Where the rows of one receipt or order belong.
struct JournalRecord {
    QString registerId;
    Id period = 0;
    QString bonId;
};

/// A gross amount and the net amount in it.
struct TaxedAmount {
    Cents gross = 0;
    qint64 net = 0; ///< in units of journalPlaces

    static TaxedAmount of(Cents gross, double ratePercent, int netPlaces);
    /// A position's amount as the journal keeps it: the net to journalPlaces, a voucher's trade to cents.
    static TaxedAmount ofPosition(Cents gross, double ratePercent, LineKind kind);
    TaxedAmount& operator+=(const TaxedAmount& other);

    double grossValue() const { return fromCents(gross); }
    double netValue() const { return fromUnits(net, journalPlaces); }
    double vatValue() const { return fromUnits(toUnits(grossValue(), journalPlaces) - net, journalPlaces); }
};

/// A row of Bonkopf.
struct JournalHead {
    qint64 number = 0; ///< BON_NR: of the receipt or the order
    QString type;
    QString name;
    QString cancellation; ///< BON_STORNO: "1" or "0" on a receipt, "" on an order
    QString start;
    QString end;
    Id personalId = 0;
    std::optional<QString> operatorLogin; ///< BEDIENER_NAME when it is known already; else it is looked up
    Cents gross = 0;
    Id customerId = 0;
};

/// A row of Bonpos. That of an order has no price, VAT key or amount.
struct JournalPosition {
    Id number = 0; ///< POS_ZEILE
    QString text;
    QString businessCase;
    QString articleNumber;
    QString gtin;
    QString voucherCode;
    QString categoryId;
    QString categoryName;
    bool eatIn = false;
    QString voided; ///< P_STORNO: "0" on a receipt, "" on an order
    double quantity = 0;
    double unitPrice = 0;
    int vatKey = 0;
    TaxedAmount amount;
};

/// What a position says about a line, apart from its quantity and amounts.
JournalPosition describedPosition(const Services& services, const QString& plu, const QString& name, Id categoryId,
                                  const QString& voucherNumber);

/// The last final BON_ID given, Null before the first.
inline constexpr SteadyRead lastFinalBonIdRead("SELECT MAX(LastBonID) FROM tbl_BonID");

/// Draws the next final BON_ID, inside the transaction that holds the lock from the read of the last one to its write.
QString nextFinalBonId(Transaction& transaction, Database& db);
/// Draws so many in one go, in ascending order.
std::vector<QString> nextFinalBonIds(Transaction& transaction, Database& db, qint64 count);
/// Tells the open transaction the last final BON_ID drawn, when another read has already given it (Null: none yet).
void knowLastFinalBonId(Database& db, const Value& last);

/// Adds a row that belongs to the whole period.
void insertPeriodRow(const Services& services, const char* table, Id period, Fields fields);
/// The fields with those that tie a row to its period, for `Database::insertRows`.
Fields periodRowFields(const Services& services, Id period, Fields fields);

/// Adds a row that belongs to one record.
void insertRecordRow(Database& db, const char* table, const JournalRecord& record, Fields fields);
/// The fields with those that tie a row to its record, for `Database::insertRows`.
Fields recordRowFields(const JournalRecord& record, Fields fields);

/// The KUNDE_ columns of a head; empty ones for 0.
Fields customerFields(Database& db, Id customerId);

/// All of a position's columns that do not say where it belongs.
Fields positionFields(const JournalRecord& record, const JournalPosition& position);

void InsertBonkopf(Database& db, const JournalRecord& record, const JournalHead& head);
void InsertBonpos(Database& db, const JournalRecord& record, const JournalPosition& position);
void InsertTSETransaktion(Database& db, const JournalRecord& record, const Process& process,
                          const Signature& signature);

} // namespace morvel
