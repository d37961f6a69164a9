#include "fiscal/journal/sealing.h"

#include "core/dates.h"
#include "core/db/dialect.h"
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

/// What the period's receipts took, and their positions' totals by business case and VAT key, from one read.
struct PeriodTotals {
    PaymentTotals payments;
    std::map<std::pair<QString, int>, TaxedAmount> positions; ///< only the positions of receipts have a VAT key
};

PeriodTotals totalsOf(Database& db, Id period)
{
    PeriodTotals totals;
    PaymentTotals& payments = totals.payments;
    // A server sends rows alike as one with their count; SQLite would sort them all first, so it hands them over as
    // they come. Each is rounded on its own all the same, and the sums are whole.
    const bool grouped = db.dialect().sumsGroups();
    db.forEachCells(QString("SELECT 1, ZAHLART_TYP, ZAHLART_NAME, ZAHLWAEH_CODE, 0, BASISWAEH_BETRAG, 0, %1 "
                            "FROM Bonkopf_Zahlarten WHERE Z_NR = ?%2 UNION ALL "
                            "SELECT 0, GV_TYP, '', '', UST_SCHLUESSEL, POS_BRUTTO, POS_NETTO, %1 FROM Bonpos "
                            "WHERE Z_NR = ? AND UST_SCHLUESSEL <> 0%3")
                        .arg(grouped ? "COUNT(*)" : "1",
                             grouped ? " GROUP BY ZAHLART_TYP, ZAHLART_NAME, ZAHLWAEH_CODE, BASISWAEH_BETRAG" : "",
                             grouped ? " GROUP BY GV_TYP, UST_SCHLUESSEL, POS_BRUTTO, POS_NETTO" : ""),
                    {period, period}, [&](const Cells& row) {
                        const QString kind = row.value(1).text();
                        const qint64 alike = row.integer(7);
                        if (row.integer(0) == 0) {
                            totals.positions[{kind, int(row.integer(4))}] +=
                                {toCents(row.number(5)) * alike, toUnits(row.number(6), journalPlaces) * alike};
                            return;
                        }
                        const Cents amount = toCents(row.number(5)) * alike;
                        payments.byTypeAndName[{kind, row.value(2).text()}] += amount;
                        payments.all += amount;
                        if (kind == cashPaymentType) {
                            payments.cashByCurrency[row.value(3).text()] += amount;
                            payments.cash += amount;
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

void WriteZGVTyp(const Services& services, Id period, const std::map<std::pair<QString, int>, TaxedAmount>& totals)
{
    std::vector<Fields> rows;
    for (const auto& [group, total] : totals)
        if (total.gross != 0)
            rows.push_back(periodRowFields(services, period,
                                           {{"GV_TYP", group.first},
                                            {"UST_SCHLUESSEL", group.second},
                                            {"Z_UMS_BRUTTO", total.grossValue()},
                                            {"Z_UMS_NETTO", total.netValue()},
                                            {"Z_UST", total.vatValue()}}));
    services.db.insertRows("Z_GV_Typ", rows);
}

void WriteZZahlart(const Services& services, Id period, const PaymentTotals& payments)
{
    std::vector<Fields> rows;
    for (const auto& [method, amount] : payments.byTypeAndName)
        if (amount != 0)
            rows.push_back(periodRowFields(services, period,
                                           {{"ZAHLART_TYP", method.first},
                                            {"ZAHLART_NAME", method.second},
                                            {"Z_ZAHLART_BETRAG", fromCents(amount)}}));
    services.db.insertRows("Z_Zahlart", rows);
}

void WriteZWaehrungen(const Services& services, Id period, const PaymentTotals& payments)
{
    std::vector<Fields> rows;
    for (const auto& [currency, amount] : payments.cashByCurrency)
        if (amount != 0)
            rows.push_back(periodRowFields(services, period,
                                           {{"ZAHLART_WAEH", currency}, {"ZAHLART_BETRAG_WAEH", fromCents(amount)}}));
    services.db.insertRows("Z_Waehrungen", rows);
}

/// The whole period comes to stand under the register that closed it; the heads keep the one that booked. A reference
/// within the period takes the same date and register.
void SetZErstellung(Database& db, const Closing& closing)
{
    const QString created = formatIsoDateTime(closing.DatumBis);
    for (const Table& table : journalTables()) {
        if (QLatin1StringView(table.name) == QLatin1StringView("Bon_Referenzen")) {
            db.executeLater("UPDATE Bon_Referenzen SET Z_ERSTELLUNG = ?, Z_KASSE_ID = ?, "
                            "REF_DATUM = CASE WHEN REF_Z_NR = Z_NR THEN ? ELSE REF_DATUM END, "
                            "REF_Z_KASSE_ID = CASE WHEN REF_Z_NR = Z_NR THEN ? ELSE REF_Z_KASSE_ID END WHERE Z_NR = ?",
                            {created, closing.KassenID, created, closing.KassenID, closing.Nr});
            continue;
        }
        db.executeLater(QString("UPDATE %1 SET Z_ERSTELLUNG = ?, Z_KASSE_ID = ? WHERE Z_NR = ?").arg(table.name),
                        {created, closing.KassenID, closing.Nr});
    }
}

} // namespace

void sealPeriod(Transaction& transaction, const Services& services, const Closing& closing)
{
    const PeriodTotals totals = totalsOf(services.db, closing.Nr);
    InsertStammAbschluss(services, closing, totals.payments);
    WriteZGVTyp(services, closing.Nr, totals.positions);
    WriteZZahlart(services, closing.Nr, totals.payments);
    WriteZWaehrungen(services, closing.Nr, totals.payments);
    completeVatMasterData(transaction, services, closing.Nr);
    carryMasterDataForward(services.db, closing.Nr);
    SetZErstellung(services.db, closing);
}

} // namespace morvel
