#include "fiscal/vat.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/records/closings.h"
#include "core/services.h"
#include "fiscal/journal/master_data.h"

#include <algorithm>

namespace morvel {

namespace {

/// A rate that was lowered for a while, with the historic keys of both its values.
struct RateChange {
    Vat usual;
    int usualHistoricKey;
    Vat lowered;
    const char* description;
    const char* historicDescription;
    const char* bookkeepingKey;
    const char* account;
};

constexpr RateChange rateChanges[] = {
    {{vat_key::general, 19},
     11,
     {21, 16},
     "Allgemeiner Steuersatz",
     "Historischer allgemeiner Steuersatz (§ 12 Abs. 1 UStG)",
     "9",
     "8400"},
    {{vat_key::reduced, 7},
     12,
     {22, 5},
     "Ermäßigter Steuersatz",
     "Historischer ermäßigter Steuersatz (§ 12 Abs. 2 UStG)",
     "8",
     "8300"},
};

QString labelOf(const Vat& vat)
{
    return formatFixed(vat.percent, 2) + u'%';
}

void repairRateTable(Database& db, const RateChange& change)
{
    db.update("tbl_Tax", {{"Tax", change.usual.percent}, {"bez", labelOf(change.usual)}}, "UST_SCHLUESSEL = ?",
              {change.usual.key});
    db.execute("DELETE FROM tbl_Tax WHERE UST_SCHLUESSEL IN (?, ?)", {change.usualHistoricKey, change.lowered.key});
    db.insert("tbl_Tax", {{"UST_SCHLUESSEL", change.lowered.key},
                          {"Tax", change.lowered.percent},
                          {"bez", labelOf(change.lowered)},
                          {"descr", change.historicDescription},
                          {"Taxkey", change.bookkeepingKey},
                          {"Taxkonto", change.account},
                          {"Taxgegenkonto", "1000"}});
}

void repairMasterData(const Services& services, const RateChange& change)
{
    services.db.execute(
        "DELETE FROM Stamm_USt WHERE Z_NR = ? AND UST_SCHLUESSEL IN (?, ?, ?)",
        {GetNextZAbschlagNr(services.db), change.usual.key, change.usualHistoricKey, change.lowered.key});
    InsertStammUSt(services, change.usual, change.description);
    InsertStammUSt(services, {change.usualHistoricKey, change.usual.percent}, change.historicDescription);
    InsertStammUSt(services, change.lowered, change.historicDescription);
}

void repairArticlesAndLines(Database& db, const RateChange& change)
{
    const std::pair<const char*, const char*> rateColumns[] = {
        {"tbl_artikel", "ProdTax"}, {"tbl_artikel", "ProdTax2"}, {"tbl_temp", "tpProdTax"}, {"tbl_temp", "tpProdTax2"}};
    for (const auto& [table, column] : rateColumns)
        db.update(table, {{column, change.usual.percent}}, QString(column) + " = ?", {change.lowered.percent});
}

} // namespace

Vat withVatKey(Database& db, Vat vat)
{
    if (vat.key == 0) {
        const Value key =
            db.value("SELECT MIN(UST_SCHLUESSEL) FROM tbl_Tax WHERE Tax = ? AND UST_SCHLUESSEL > 0", {vat.percent});
        vat.key = key.isNull() ? vat_key::notDeterminable : key.toInt();
    }
    return vat;
}

bool TaxRateExists(Database& db, double percent)
{
    return db.exists("SELECT ID FROM tbl_Tax WHERE Tax = ?", {percent});
}

bool hasUsualTaxRates(Database& db)
{
    return std::ranges::none_of(rateChanges, [&](const RateChange& change) {
        return db.exists("SELECT ID FROM tbl_Tax WHERE UST_SCHLUESSEL = ? AND Tax <> ?",
                         {change.usual.key, change.usual.percent});
    });
}

void RepairTaxRates(const Services& services)
{
    Transaction transaction(services.db);
    for (const RateChange& change : rateChanges) {
        repairRateTable(services.db, change);
        repairMasterData(services, change);
        repairArticlesAndLines(services.db, change);
    }
    transaction.commit();
}

} // namespace morvel
