#include "fiscal/journal/rows.h"

#include "core/db/transaction.h"
#include "core/records/categories.h"
#include "core/records/customers.h"
#include "core/records/staff.h"
#include "core/records/vouchers.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/tse/signer.h"

namespace morvel {

namespace {

constexpr int bonIdDigits = 10;

void append(Fields& fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
}

} // namespace

QString businessCaseOf(const Services& services, LineKind kind)
{
    const auto voucherKind = [&] {
        return QString(services.settings.isOn(setting::GSMode) ? "Mehrzweckgutschein" : "Einzweckgutschein");
    };
    switch (kind) {
    case LineKind::CustomerDiscount: return business_case::discount;
    case LineKind::Tip: return business_case::tip;
    case LineKind::VoucherSold:
    case LineKind::VoucherSaleCancelled: return voucherKind() + "Kauf";
    case LineKind::VoucherRedeemed:
    case LineKind::VoucherRemainder: return voucherKind() + "Einloesung";
    default: return business_case::sale;
    }
}

TaxedAmount TaxedAmount::of(Cents gross, double ratePercent, int netPlaces)
{
    const double net = roundTo(fromCents(gross) * 100 / (100 + ratePercent), netPlaces);
    return {gross, toUnits(net, journalPlaces)};
}

TaxedAmount TaxedAmount::ofPosition(Cents gross, double ratePercent, LineKind kind)
{
    return of(gross, ratePercent, tradesVoucher(kind) ? 2 : journalPlaces);
}

TaxedAmount& TaxedAmount::operator+=(const TaxedAmount& other)
{
    gross += other.gross;
    net += other.net;
    return *this;
}

JournalPosition describedPosition(const Services& services, const QString& plu, const QString& name, Id categoryId,
                                  const QString& voucherNumber)
{
    const LineKind kind = lineKindOf(plu);
    JournalPosition position;
    position.text = name;
    position.businessCase = businessCaseOf(services, kind);
    position.articleNumber = paysByVoucher(kind) ? lineKindCode(LineKind::VoucherRedeemed) : plu;
    position.categoryId = QString::number(categoryId);
    if (categoryId != 0)
        position.categoryName = GetKategorieName(services.db, categoryId);

    position.voucherCode = voucherNumber;
    if (paysByVoucher(kind))
        if (const auto voucher = findVoucherByNumber(services.db, voucherNumber))
            position.voucherCode = voucher->code;
    position.gtin = kind == LineKind::Article ? plu : position.voucherCode;
    return position;
}

QString nextFinalBonId(Transaction& transaction, Database& db)
{
    return nextFinalBonIds(transaction, db, 1).front();
}

std::vector<QString> nextFinalBonIds(Transaction&, Database& db, qint64 count)
{
    if (count <= 0)
        return {};
    // No other register writes while the transaction lasts: the counter is read once, and its new value waits to
    // go with the transaction's next statement.
    const Value before = db.steadyValue(lastFinalBonIdRead);
    const Id last = before.integer() + count;
    if (before.isNull())
        db.insertLater("tbl_BonID", {{"LastBonID", last}});
    else
        db.executeLater("UPDATE tbl_BonID SET LastBonID = ?", {last});
    knowLastFinalBonId(db, last);
    std::vector<QString> ids;
    for (Id next = last - count + 1; next <= last; ++next)
        ids.push_back(QString::number(next).rightJustified(bonIdDigits, u'0'));
    return ids;
}

void knowLastFinalBonId(Database& db, const Value& last)
{
    db.knowSteadyValue(lastFinalBonIdRead, {}, last);
}

Fields periodRowFields(const Services& services, Id period, Fields fields)
{
    append(fields, {{"Z_KASSE_ID", services.session.strKassenID}, {"Z_NR", period}});
    return fields;
}

void insertPeriodRow(const Services& services, const char* table, Id period, Fields fields)
{
    services.db.insertLater(table, periodRowFields(services, period, std::move(fields)));
}

Fields recordRowFields(const JournalRecord& record, Fields fields)
{
    append(fields, {{"Z_KASSE_ID", record.registerId}, {"Z_NR", record.period}, {"BON_ID", record.bonId}});
    return fields;
}

void insertRecordRow(Database& db, const char* table, const JournalRecord& record, Fields fields)
{
    db.insertLater(table, recordRowFields(record, std::move(fields)));
}

Fields customerFields(Database& db, Id customerId)
{
    const Customer customer = findCustomer(db, customerId).value_or(Customer());
    return {{"KUNDE_ID", QString::number(customerId)}, {"KUNDE_NAME", customer.name},    {"KUNDE_TYP", customer.type},
            {"KUNDE_STRASSE", customer.street},        {"KUNDE_PLZ", customer.postcode}, {"KUNDE_ORT", customer.town},
            {"KUNDE_LAND", customer.country},          {"KUNDE_USTID", customer.vatId}};
}

Fields positionFields(const JournalRecord& record, const JournalPosition& position)
{
    return {{"POS_ZEILE", QString::number(position.number)},
            {"GUTSCHEIN_NR", position.voucherCode},
            {"ARTIKELTEXT", position.text},
            {"POS_TERMINAL_ID", record.registerId},
            {"GV_TYP", position.businessCase},
            {"INHAUS", position.eatIn ? "1" : "0"},
            {"P_STORNO", position.voided},
            {"ART_NR", position.articleNumber},
            {"GTIN", position.gtin},
            {"WARENGR_ID", position.categoryId},
            {"WARENGR", position.categoryName},
            {"MENGE", position.quantity},
            {"FAKTOR", 1.0},
            {"EINHEIT", "St."},
            {"STK_BR", position.unitPrice},
            {"UST_SCHLUESSEL", position.vatKey},
            {"POS_BRUTTO", position.amount.grossValue()},
            {"POS_NETTO", position.amount.netValue()},
            {"POS_UST", position.amount.vatValue()}};
}

void InsertBonkopf(Database& db, const JournalRecord& record, const JournalHead& head)
{
    Fields fields = {{"BON_NR", head.number},
                     {"BON_TYP", head.type},
                     {"BON_NAME", head.name},
                     {"TERMINAL_ID", record.registerId},
                     {"BON_STORNO", head.cancellation},
                     {"BON_START", head.start},
                     {"BON_ENDE", head.end},
                     {"BEDIENER_ID", QString::number(operatorCode(record.registerId, head.personalId))},
                     {"BEDIENER_NAME",
                      head.operatorLogin ? *head.operatorLogin : GetPersonalName(db, head.personalId, NameForm::Login)},
                     {"UMS_BRUTTO", fromCents(head.gross)}};
    append(fields, customerFields(db, head.customerId));
    insertRecordRow(db, "Bonkopf", record, fields);
}

void InsertBonpos(Database& db, const JournalRecord& record, const JournalPosition& position)
{
    insertRecordRow(db, "Bonpos", record, positionFields(record, position));
}

void InsertTSETransaktion(Database& db, const JournalRecord& record, const Process& process, const Signature& signature)
{
    insertRecordRow(db, "TSE_Transaktionen", record,
                    {{"TSE_ID", signature.tseId},
                     {"TSE_TANR", signature.transactionNumber},
                     {"TSE_TA_START", signature.start},
                     {"TSE_TA_ENDE", signature.end},
                     {"TSE_TA_VORGANGSART", process.type},
                     {"TSE_TA_SIGZ", signature.counter},
                     {"TSE_TA_SIG", signature.value},
                     {"TSE_TA_FEHLER", signature.error},
                     {"TSE_VORGANGSDATEN", process.data}});
}

} // namespace morvel
