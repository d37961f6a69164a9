#include "core/records/vouchers.h"

#include "core/db/transaction.h"
#include "core/records/text_match.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/settings.h"

#include <algorithm>
#include <tuple>

namespace morvel {

bool offersVouchers(const Settings& settings)
{
    return settings.isOn(setting::AktivGS) && settings.isOn(setting::ViewGutschein);
}

Vat voucherVat(const Settings& settings)
{
    if (settings.number(setting::GSMode) == 1) // a multi-purpose voucher is taxed when it is spent, not here
        return {vat_key::notTaxable, 0};
    return {settings.number(setting::GutscheinTaxID),
            parseAmount(settings.GetINIValue(setting::GutscheinTax)).value_or(0)};
}

Cents valueLeftOn(const Voucher& voucher)
{
    const bool hasValue = voucher.status == VoucherStatus::Open || voucher.status == VoucherStatus::RemainderPending;
    return hasValue ? toCents(voucher.value) : 0;
}

void keepRemainderOn(Database& db, Voucher& voucher, Cents rest)
{
    voucher.status = VoucherStatus::RemainderPending;
    voucher.value = fromCents(rest);
    voucher.remainderMark = remainderVoucherMark;
    updateVoucher(db, voucher);
}

Voucher readVoucher(const Row& row)
{
    return {.id = row["GSID"].integer(),
            .number = row["GS_NAME"].text(),
            .code = row["GS_CODE"].text(),
            .value = row["GS_PRICE"].number(),
            .fullValue = row["GS_WERT"].number(),
            .validFrom = row["GS_VON"].dateTime(),
            .validUntil = row["GS_BIS"].dateTime(),
            .status = row["GS_STATUS"].as<VoucherStatus>(),
            .created = row["GS_DATE"].dateTime(),
            .seller = row["GS_USER"].integer(),
            .sellerLogin = row["GS_USERNAME"].text(),
            .redeemed = row["GS_LDATE"].dateTime(),
            .redeemer = row["GS_LUSER"].integer(),
            .redeemerLogin = row["GS_LUSERNAME"].text(),
            .customerId = row["GS_KID"].integer(),
            .customerNumber = row["GS_KNUMMER"].text(),
            .customerText = row["GS_TEXT"].text(),
            .description = row["GS_DESCR"].text(),
            .remainderMark = row["GS_REST"].text(),
            .paymentMode = row["ZahlungMode"].text()};
}

std::optional<Voucher> findVoucher(Database& db, Id id)
{
    return db.find("SELECT * FROM TBL_GS WHERE GSID = ?", {id}, readVoucher);
}

std::optional<Voucher> findVoucherByNumber(Database& db, const QString& number)
{
    const std::vector<Voucher> namesakes =
        db.list("SELECT * FROM TBL_GS WHERE " + equalsIgnoringCase("GS_NAME", number) + " ORDER BY GSID", {number},
                readVoucher);
    if (number.isEmpty() || namesakes.empty())
        return std::nullopt;
    return std::ranges::max(namesakes, {}, [](const Voucher& voucher) {
        return std::tuple(voucher.status == VoucherStatus::RemainderPending, voucher.redeemed,
                          !voucher.remainderMark.isEmpty());
    });
}

std::vector<Voucher> vouchersMatching(Database& db, const QString& numberOrCode)
{
    return db.list("SELECT * FROM TBL_GS WHERE " + equalsIgnoringCase("GS_NAME", numberOrCode) + " OR " +
                       equalsIgnoringCase("GS_CODE", numberOrCode) + " ORDER BY GSID",
                   {numberOrCode, numberOrCode}, readVoucher);
}

bool GutscheinExists(Database& db, const QString& numberOrCode)
{
    return !vouchersMatching(db, numberOrCode).empty();
}

Id SaveGutschein(const Services& services, const Voucher& voucher, const QString& auditText)
{
    const QString checkValue = services.cipher.checkValue(voucher.code + voucher.number, CipherKey::Voucher);
    const Id id = services.db.insert("TBL_GS", {{"GS_NAME", voucher.number},
                                                {"GS_CODE", voucher.code},
                                                {"GS_PRICE", voucher.value},
                                                {"GS_WERT", voucher.value},
                                                {"GS_VON", voucher.validFrom},
                                                {"GS_BIS", voucher.validUntil},
                                                {"GS_STATUS", VoucherStatus::Open},
                                                {"GS_DATE", services.clock.now()},
                                                {"GS_USER", voucher.seller},
                                                {"GS_USERNAME", voucher.sellerLogin},
                                                {"GS_KID", voucher.customerId},
                                                {"GS_KNUMMER", voucher.customerNumber},
                                                {"GS_TEXT", voucher.customerText},
                                                {"GS_DESCR", voucher.description},
                                                {"GS_REST", voucher.remainderMark},
                                                {"Checkprotocol", checkValue}});
    WriteAuswertung(services, !auditText.isEmpty() ? auditText
                                                   : QString("Gutschein erstellen| Preis: %1| Bediener: %2| Kunde: %3")
                                                         .arg(formatNumber(voucher.value))
                                                         .arg(voucher.seller)
                                                         .arg(voucher.customerId));
    return id;
}

void updateVoucher(Database& db, const Voucher& voucher)
{
    db.update("TBL_GS",
              {{"GS_PRICE", voucher.value},
               {"GS_WERT", voucher.fullValue},
               {"GS_STATUS", voucher.status},
               {"GS_LDATE", voucher.redeemed},
               {"GS_LUSER", voucher.redeemer},
               {"GS_LUSERNAME", voucher.redeemerLogin},
               {"GS_DESCR", voucher.description},
               {"GS_REST", voucher.remainderMark}},
              "GSID = ?", {voucher.id});
}

OpenVouchers openVouchers(Database& db)
{
    qint64 count = 0;
    Cents value = 0;
    db.forEach("SELECT GS_PRICE FROM TBL_GS WHERE GS_STATUS = ?", {VoucherStatus::Open}, [&](const Row& row) {
        ++count;
        value += toCents(row.at(0).number());
    });
    return {count, fromCents(value)};
}

namespace {

/// "column IN (?, ?)" for the codes of this operator at every register that may have issued them.
void matchOperator(QStringList& conditions, Values& values, const char* column, Id personalId,
                   const QStringList& registerIds)
{
    QStringList marks;
    for (const QString& registerId : registerIds) {
        marks << "?";
        values.push_back(operatorCode(registerId, personalId));
    }
    conditions << QString("%1 IN (%2)").arg(column, marks.join(", "));
}

void matchPeriod(QStringList& conditions, Values& values, const char* column, const Period& period)
{
    if (period.from) {
        conditions << QString("%1 >= ?").arg(column);
        values.push_back(*period.from);
    }
    if (period.to) {
        conditions << QString("%1 <= ?").arg(column);
        values.push_back(*period.to);
    }
}

} // namespace

std::vector<Voucher> SearchGutscheine(Database& db, const VoucherSearch& search, const QString& registerId)
{
    QStringList conditions;
    Values values;
    if (search.status != 0) {
        conditions << "GS_STATUS = ?";
        values.push_back(search.status);
    }
    if (!search.customerNumber.isEmpty()) {
        conditions << equalsIgnoringCase("GS_KNUMMER", search.customerNumber);
        values.push_back(search.customerNumber);
    }
    if (!search.numberOrCode.isEmpty()) {
        conditions << "(" + equalsIgnoringCase("GS_NAME", search.numberOrCode) + " OR " +
                          equalsIgnoringCase("GS_CODE", search.numberOrCode) + ")";
        values.push_back(search.numberOrCode);
        values.push_back(search.numberOrCode);
    }
    if (search.sellerId != 0 || search.redeemerId != 0) {
        QStringList registerIds{registerId};
        db.forEach("SELECT DISTINCT KassenID FROM tbl_bestellungen ORDER BY KassenID", {}, [&](const Row& row) {
            if (!registerIds.contains(row.at(0).text()))
                registerIds << row.at(0).text();
        });
        if (search.sellerId != 0)
            matchOperator(conditions, values, "GS_USER", search.sellerId, registerIds);
        if (search.redeemerId != 0)
            matchOperator(conditions, values, "GS_LUSER", search.redeemerId, registerIds);
    }
    matchPeriod(conditions, values, "GS_DATE", search.created);
    matchPeriod(conditions, values, "GS_LDATE", search.redeemed);
    const QString where = conditions.isEmpty() ? QString() : " WHERE " + conditions.join(" AND ");
    return db.list("SELECT * FROM TBL_GS" + where + " ORDER BY GSID", values, readVoucher);
}

void ExpireGutscheine(const Services& services)
{
    Transaction transaction(services.db);
    services.db.update("TBL_GS", {{"GS_STATUS", VoucherStatus::Expired}}, "GS_STATUS = ? AND GS_BIS < ?",
                       {VoucherStatus::Open, services.clock.now().date().startOfDay()});
    transaction.commit();
}

} // namespace morvel
