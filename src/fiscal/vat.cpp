#include "fiscal/vat.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/records/closings.h"
#include "core/services.h"
#include "core/setting_keys.h"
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

/// The open period's master data of the change's three keys, one row for each key that the rate table now holds.
void rewriteMasterData(const Services& services, const RateChange& change)
{
    const int keys[] = {change.usual.key, change.usualHistoricKey, change.lowered.key};
    services.db.execute("DELETE FROM Stamm_USt WHERE Z_NR = ? AND UST_SCHLUESSEL IN (?, ?, ?)",
                        {GetNextZAbschlagNr(services.db), keys[0], keys[1], keys[2]});
    for (const int key : keys) {
        const Value rate = services.db.value("SELECT Tax FROM tbl_Tax WHERE UST_SCHLUESSEL = ? ORDER BY ID", {key});
        if (!rate.isNull())
            InsertStammUSt(services, {key, rate.number()},
                           key == change.usual.key ? change.description : change.historicDescription);
    }
}

/// Changes every rate column of the articles and the open lines from one rate to another, with its key.
void moveArticlesAndLines(Database& db, double from, const Vat& to)
{
    const std::tuple<const char*, const char*, const char*> rateColumns[] = {
        {"tbl_artikel", "ProdTax", "ProdTaxID"},
        {"tbl_artikel", "ProdTax2", "ProdTaxID2"},
        {"tbl_temp", "tpProdTax", "tpProdTaxID"},
        {"tbl_temp", "tpProdTax2", "tpProdTaxID2"}};
    for (const auto& [table, rate, key] : rateColumns)
        db.update(table, {{rate, to.percent}, {key, to.key}}, QString(rate) + " = ?", {from});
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

void lowerTaxRates(const Services& services)
{
    Database& db = services.db;
    QStringList added;
    Transaction transaction(db);
    for (const RateChange& change : rateChanges) {
        // The lowered rate becomes the usual key's; a row kept from an earlier change is taken as it is.
        if (!TaxRateExists(db, change.lowered.percent)) {
            // The reduced rate's description has kept its trailing blank in the rate table.
            const QString description =
                change.usual.key == vat_key::reduced ? QString(change.description) + u' ' : QString(change.description);
            db.insert("tbl_Tax", {{"UST_SCHLUESSEL", change.usual.key},
                                  {"Tax", change.lowered.percent},
                                  {"bez", labelOf(change.lowered)},
                                  {"descr", description},
                                  {"land", 0},
                                  {"Taxkey", change.bookkeepingKey},
                                  {"Taxkonto", change.account},
                                  {"Taxgegenkonto", "1000"}});
            added << labelOf(change.lowered);
        }
        db.update("tbl_Tax", {{"UST_SCHLUESSEL", change.usualHistoricKey}}, "Tax = ?", {change.usual.percent});
        db.update("tbl_Tax", {{"UST_SCHLUESSEL", change.usual.key}}, "Tax = ?", {change.lowered.percent});
        moveArticlesAndLines(db, change.usual.percent, {change.usual.key, change.lowered.percent});
        rewriteMasterData(services, change);
    }
    transaction.commit();

    for (const QString& label : added)
        WriteAuswertung(services, "Einstellungen - Umsatzsteuer " + label + " speichern");
    WriteAuswertung(services, "Artikelverwaltug: Umsatzsteuer geändert von 19% auf 16%");
    WriteAuswertung(services, "Artikelverwaltug: Umsatzsteuer geändert von 7% auf 5%");
    moveVoucherVat(services, true);
}

void setEatInVatOfFood(const Services& services, int percent)
{
    const int key = percent == 19 ? vat_key::general : vat_key::reduced;
    services.db.update("tbl_artikel", {{"ProdTax2", percent}, {"ProdTaxID2", key}},
                       "CatID IN (SELECT ID FROM tbl_kategorien WHERE Mode = 1)", {});
    WriteAuswertung(services, QString("Artikel - Umsatzsteuer im Haus %1% ändern").arg(percent));
}

void moveVoucherVat(const Services& services, bool lowered)
{
    if (services.settings.number(setting::GSMode) != 2)
        return;
    const QString rate = services.settings.GetINIValue(setting::GutscheinTax).trimmed();
    for (const RateChange& change : rateChanges) {
        const QString from = formatNumber(lowered ? change.usual.percent : change.lowered.percent);
        const QString to = formatNumber(lowered ? change.lowered.percent : change.usual.percent);
        if (rate == from) {
            services.settings.SetINIValue(setting::GutscheinTax, to);
            return;
        }
    }
}

} // namespace morvel
