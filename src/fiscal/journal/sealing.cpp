#include "fiscal/journal/sealing.h"

#include "core/dates.h"
#include "core/db/schema.h"
#include "core/records/closings.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/journal/master_data.h"
#include "fiscal/journal/rows.h"

#include <map>

namespace morvel {

namespace {

struct PaymentTotals {
    std::map<std::pair<QString, QString>, Cents> byTypeAndName;
    std::map<QString, Cents> cashByCurrency;
    Cents all = 0;
    Cents cash = 0;
};

PaymentTotals paymentsOf(Database& db, Id period)
{
    PaymentTotals totals;
    db.forEach(
        "SELECT ZAHLART_TYP, ZAHLART_NAME, ZAHLWAEH_CODE, BASISWAEH_BETRAG FROM Bonkopf_Zahlarten WHERE Z_NR = ?",
        {period}, [&](const Row& payment) {
            const QString type = payment["ZAHLART_TYP"].text();
            const Cents amount = toCents(payment["BASISWAEH_BETRAG"].number());
            totals.byTypeAndName[{type, payment["ZAHLART_NAME"].text()}] += amount;
            totals.all += amount;
            if (type == cashPaymentType) {
                totals.cashByCurrency[payment["ZAHLWAEH_CODE"].text()] += amount;
                totals.cash += amount;
            }
        });
    return totals;
}

void InsertStammAbschluss(const Services& services, const Closing& closing, const PaymentTotals& payments)
{
    const Settings& settings = services.settings;
    insertPeriodRow(services, "Stamm_Abschluss", closing.Nr,
                    {{"Z_BUCHUNGSTAG", closing.DatumBis.date().toString(Qt::ISODate)},
                     {"TAXONOMIE_VERSION", settings.GetINIValue(setting::TAXONOMIE_VERSION)},
                     {"Z_START_ID", closing.Z_START_ID},
                     {"Z_ENDE_ID", closing.Z_ENDE_ID},
                     {"NAME", settings.GetINIValue(setting::firma::Firma)},
                     {"STRASSE", settings.GetINIValue(setting::firma::Strasse)},
                     {"PLZ", settings.GetINIValue(setting::firma::PLZ)},
                     {"ORT", settings.GetINIValue(setting::firma::Ort)},
                     {"LAND", settings.GetINIValue(setting::firma::Land)},
                     {"STNR", settings.GetINIValue(setting::firma::Steuernr)},
                     {"USTID", settings.GetINIValue(setting::firma::UstId)},
                     {"Z_SE_ZAHLUNGEN", fromCents(payments.all)},
                     {"Z_SE_BARZAHLUNGEN", fromCents(payments.cash)}});
}

void WriteZGVTyp(const Services& services, Id period)
{
    // Only the positions of receipts have a VAT key.
    std::map<std::pair<QString, int>, TaxedAmount> totals;
    services.db.forEach("SELECT GV_TYP, UST_SCHLUESSEL, POS_BRUTTO, POS_NETTO FROM Bonpos "
                        "WHERE Z_NR = ? AND UST_SCHLUESSEL <> 0",
                        {period}, [&](const Row& position) {
                            totals[{position["GV_TYP"].text(), position["UST_SCHLUESSEL"].toInt()}] +=
                                {toCents(position["POS_BRUTTO"].number()),
                                 toUnits(position["POS_NETTO"].number(), journalPlaces)};
                        });
    for (const auto& [group, total] : totals)
        if (total.gross != 0)
            insertPeriodRow(services, "Z_GV_Typ", period,
                            {{"GV_TYP", group.first},
                             {"UST_SCHLUESSEL", group.second},
                             {"Z_UMS_BRUTTO", total.grossValue()},
                             {"Z_UMS_NETTO", total.netValue()},
                             {"Z_UST", total.vatValue()}});
}

void WriteZZahlart(const Services& services, Id period, const PaymentTotals& payments)
{
    for (const auto& [method, amount] : payments.byTypeAndName)
        if (amount != 0)
            insertPeriodRow(services, "Z_Zahlart", period,
                            {{"ZAHLART_TYP", method.first},
                             {"ZAHLART_NAME", method.second},
                             {"Z_ZAHLART_BETRAG", fromCents(amount)}});
}

void WriteZWaehrungen(const Services& services, Id period, const PaymentTotals& payments)
{
    for (const auto& [currency, amount] : payments.cashByCurrency)
        if (amount != 0)
            insertPeriodRow(services, "Z_Waehrungen", period,
                            {{"ZAHLART_WAEH", currency}, {"ZAHLART_BETRAG_WAEH", fromCents(amount)}});
}

/// The whole period comes to stand under the register that closed it; the heads keep the one that booked.
void SetZErstellung(Database& db, const Closing& closing)
{
    const QString created = formatIsoDateTime(closing.DatumBis);
    db.executeLater("UPDATE Bon_Referenzen SET REF_DATUM = ?, REF_Z_KASSE_ID = ? WHERE Z_NR = ? AND REF_Z_NR = Z_NR",
                    {created, closing.KassenID, closing.Nr});
    for (const Table& table : journalTables())
        db.executeLater(QString("UPDATE %1 SET Z_ERSTELLUNG = ?, Z_KASSE_ID = ? WHERE Z_NR = ?").arg(table.name),
                        {created, closing.KassenID, closing.Nr});
}

} // namespace

void sealPeriod(const Services& services, const Closing& closing)
{
    const PaymentTotals payments = paymentsOf(services.db, closing.Nr);
    InsertStammAbschluss(services, closing, payments);
    WriteZGVTyp(services, closing.Nr);
    WriteZZahlart(services, closing.Nr, payments);
    WriteZWaehrungen(services, closing.Nr, payments);
    completeVatMasterData(services, closing.Nr);
    carryMasterDataForward(services.db, closing.Nr);
    SetZErstellung(services.db, closing);
}

} // namespace morvel
