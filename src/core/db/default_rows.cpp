#include "core/db/default_rows.h"

#include "core/db/config_table.h"
#include "core/db/database.h"
#include "core/setting_keys.h"
#include "core/version.h"

#include <QUuid>

namespace morvel {

namespace {

constexpr int categoryGroups = 2;
constexpr int slotsPerGroup = 23;

void insertConfig(Database& db)
{
    const std::pair<const char*, QString> rows[] = {
        {config_row::version, programVersion},
        {config_row::identity, QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {config_row::vouchers, "1"},
        {config_row::taxonomy, setting::TAXONOMIE_VERSION.initial},
    };
    for (const auto& [name, value] : rows)
        setConfigValue(db, name, value);
    for (const MirroredSetting& mirrored : mirroredSettings())
        setConfigValue(db, mirrored.row, mirrored.key.initial);
    for (const char* company : {"F_NAME", "F_STRASSE", "F_PLZ", "F_ORT", "F_LAND", "F_STNR", "F_USTID"})
        setConfigValue(db, company, "");
}

void insertTaxRates(Database& db)
{
    db.executeOnce(R"(
        INSERT INTO tbl_Tax (UST_SCHLUESSEL, Tax, bez, descr, Taxkey, Taxkonto, Taxgegenkonto) VALUES
        (1, 19, '19,00%', 'Allgemeiner Steuersatz', '9', '8400', '1000'),
        (2, 7, '7,00%', 'Ermäßigter Steuersatz', '8', '8300', '1000'),
        (3, 10.7, '10,70%', 'Durchschnittsatz (§ 24 Abs. 1 Nr. 3 UStG)', '', '', ''),
        (4, 5.5, '5,50%', 'Durchschnittsatz (§ 24 Abs. 1 Nr. 1 UStG)', '', '', ''),
        (5, 0, '0,00%', 'Nicht steuerbar', '', '', ''),
        (6, 0, '0,00%', 'Umsatzsteuerfrei', '', '', ''),
        (7, 0, '0,00%', 'Umsatzsteuer nicht ermittelbar', '', '', ''))");
}

void insertPaymentMethods(Database& db)
{
    db.insert("TBL_ZAHLUNG", {{"ZMNAME", "Bar"}, {"ZMBAR", true}, {"ZAHLART_TYP", "Bar"}});
    db.insert("TBL_ZAHLUNG", {{"ZMNAME", "EC-Karte"}, {"ZMBAR", false}, {"ZAHLART_TYP", "ECKarte"}});
}

void insertVoidReasons(Database& db)
{
    // The first cannot be deleted, and a reactivation looks for the one that says "reaktivieren".
    for (const char* reason : {"Rechnung reaktivieren", "Fehlbuchung", "Reklamation", "Gast hat abbestellt", "Bruch"})
        db.insert("TBL_STORNOGROUND", {{"Bezeichnung", reason}});
}

void insertCategorySlots(Database& db)
{
    for (int group = 1; group <= categoryGroups; ++group)
        for (int position = 1; position <= slotsPerGroup; ++position)
            db.insert("tbl_kategorien", {{"Mode", group}, {"\"index\"", position}});
}

/// Neither gets a password: the first start asks for the administrator's, who can then give the other one.
void insertOperators(Database& db)
{
    db.executeOnce(R"(
        INSERT INTO tbl_personal (Login, UserName, TischColor, Status, TrainingMode) VALUES
        ('Training', 'Training', '16744448', 0, 1),
        ('Admin', 'Administrator', '16744576', 1, 0))");
    db.executeOnce(R"(
        UPDATE tbl_personal SET tischFree = 1, tischFreeView = 1, UserSetting1 = 1, UserSetting2 = 1, UserSetting3 = 1,
        UserSetting4 = 1, UserSetting5 = 1, UserSetting6 = 1, UserSetting7 = 1, UserSetting8 = 1, UserSetting9 = 1,
        UserSetting10 = 1, UserSetting11 = 1, UserSetting12 = 1, UserSetting13 = 1)");
}

} // namespace

void insertDefaultRows(Database& db)
{
    insertConfig(db);
    insertTaxRates(db);
    insertPaymentMethods(db);
    insertVoidReasons(db);
    insertCategorySlots(db);
    insertOperators(db);
    // The columns' defaults mean a free amount, no time limit and all operators.
    db.insert("TBL_GSVORLAGE",
              {{"GSV_NAME", QString(setting::GutscheinZNummer.initial).toInt()}, {"GSV_TEXT", "Gutschein"}});
    insertCounterRows(db);
}

void insertCounterRows(Database& db)
{
    db.insert("tbl_BonNr", {{"BonNr", setting::StartBonNummer.initial}});
    db.insert("tbl_BonID", {{"LastBonID", 0}});
    db.insert("tbl_BonNr_temp", {{"tpBonNr", 0}});
    db.insert("tbl_zabLastDate", {{"LastDate", std::nullopt}});
}

} // namespace morvel
