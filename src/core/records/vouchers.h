#pragma once

#include "core/amounts.h"
#include "core/db/value.h"
#include "core/period.h"
#include "core/records/operator_code.h"
#include "core/records/vat.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
class Settings;
struct Services;

/// GS_STATUS. Only an open voucher can be redeemed or cancelled.
enum class VoucherStatus {
    Open = 1,
    Redeemed = 2,
    Cancelled = 3,
    Expired = 4,
    RemainderPending = 5, ///< worth more than the bill; open again once that bill is booked
};

/// A row of TBL_GS.
struct Voucher {
    Id id = 0;            ///< GSID
    QString number;       ///< GS_NAME: the receipt number of its sale; lines refer to it by this
    QString code;         ///< GS_CODE: the barcode
    double value = 0;     ///< GS_PRICE: what can still be redeemed
    double fullValue = 0; ///< GS_WERT: what voiding a redemption restores
    QDateTime validFrom;  ///< either is invalid for no limit
    QDateTime validUntil;
    VoucherStatus status = VoucherStatus::Open;
    QDateTime created;
    OperatorCode seller = 0; ///< GS_USER
    QString sellerLogin;
    QDateTime redeemed;        ///< GS_LDATE
    OperatorCode redeemer = 0; ///< GS_LUSER
    QString redeemerLogin;
    Id customerId = 0;      ///< GS_KID
    QString customerNumber; ///< GS_KNUMMER
    QString customerText;   ///< GS_TEXT
    QString description;    ///< GS_DESCR; the reason, once cancelled
    QString remainderMark;  ///< GS_REST: remainderVoucherMark once a remainder was recorded
    QString paymentMode;    ///< ZahlungMode: read by the office lists, written by nothing
};

constexpr const char* remainderVoucherMark = "Restgutschein";

/// The codes that the register makes begin so, and a scan is known by it.
inline constexpr const char* voucherCodePrefix = "25";

/// Whether the register shows its voucher keys.
bool offersVouchers(const Settings& settings);

/// The VAT of a line that sells or redeems a voucher: none for a multi-purpose one, whatever rate is stored.
Vat voucherVat(const Settings& settings);

/// What has not been spent of it. A redeemed voucher keeps its old `value`, but has nothing left.
Cents valueLeftOn(const Voucher& voucher);

/// Stores `rest` as the voucher's value, which waits for the bill that spends the other part.
void keepRemainderOn(Database& db, Voucher& voucher, Cents rest);

/// For queries of one's own that select whole rows.
Voucher readVoucher(const Row& row);

std::optional<Voucher> findVoucher(Database& db, Id id);

/// The voucher that a line with this number stands for. An imported voucher may be numbered like a sold one; the one
/// meant then is the one that was spent last.
std::optional<Voucher> findVoucherByNumber(Database& db, const QString& number);

/// Those with this number or this code, whatever their status, oldest first.
std::vector<Voucher> vouchersMatching(Database& db, const QString& numberOrCode);
bool GutscheinExists(Database& db, const QString& numberOrCode);

/// Stores a new open voucher worth `value`, created now, with its audit row, which names the price, seller and
/// customer unless `auditText` is given. Returns the GSID.
Id SaveGutschein(const Services& services, const Voucher& voucher, const QString& auditText = {});

/// Writes what changes in a voucher's life: values, status, redemption, description and remainder mark. Read the
/// voucher in the same transaction.
void updateVoucher(Database& db, const Voucher& voucher);

/// How many vouchers can still be redeemed, and what they are worth together.
struct OpenVouchers {
    qint64 count = 0;
    double value = 0;
};
OpenVouchers openVouchers(Database& db);

/// What the office's voucher lists search by; an empty field, 0 or an open bound asks nothing.
struct VoucherSearch {
    int status = 0;         ///< a VoucherStatus
    QString numberOrCode;   ///< the whole GS_NAME or GS_CODE
    QString customerNumber; ///< the whole GS_KNUMMER
    Id sellerId = 0;        ///< PersonalIDs
    Id redeemerId = 0;
    Period created; ///< both bounds inclusive
    Period redeemed;
};

/// The matching vouchers in GSID order. An operator matches by the code made at any register that has bills, or at
/// `registerId`.
std::vector<Voucher> SearchGutscheine(Database& db, const VoucherSearch& search, const QString& registerId);

/// Marks the open vouchers whose last day lies before today as expired.
void ExpireGutscheine(const Services& services);

} // namespace morvel
