#include "backoffice/settings/period_master_data.h"

#include "core/db/database.h"
#include "core/records/closings.h"

namespace morvel {
namespace {

constexpr const char* openRows = "Z_NR = ? AND Z_ERSTELLUNG = ''";

Fields periodFields(Database& db, const QString& registerId)
{
    return {{"Z_KASSE_ID", registerId}, {"Z_ERSTELLUNG", QString()}, {"Z_NR", GetNextZAbschlagNr(db)}};
}

Fields terminalFields(const TerminalMasterData& terminal)
{
    return {{"TERMINAL_ID", terminal.terminalId},     {"TERMINAL_BRAND", terminal.brand},
            {"TERMINAL_MODELL", terminal.model},      {"TERMINAL_SERIENNR", terminal.serial},
            {"TERMINAL_SW_BRAND", terminal.software}, {"TERMINAL_SW_VERSION", terminal.softwareVersion}};
}

TerminalMasterData readTerminal(const Row& row)
{
    return {.id = row["ID"].integer(),
            .terminalId = row["TERMINAL_ID"].text(),
            .brand = row["TERMINAL_BRAND"].text(),
            .model = row["TERMINAL_MODELL"].text(),
            .serial = row["TERMINAL_SERIENNR"].text(),
            .software = row["TERMINAL_SW_BRAND"].text(),
            .softwareVersion = row["TERMINAL_SW_VERSION"].text()};
}

void append(Fields& fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
}

/// The open period keeps one row of such a table; a sealed period's stays.
void replaceOpenPeriodRow(Database& db, const char* table, const QString& registerId, const Fields& own)
{
    db.execute(QString("DELETE FROM %1 WHERE %2").arg(table, openRows), {GetNextZAbschlagNr(db)});
    Fields fields = periodFields(db, registerId);
    append(fields, own);
    db.insert(table, fields);
}

} // namespace

std::optional<RegisterMasterData> openPeriodRegister(Database& db)
{
    return db.find(QString("SELECT * FROM Stamm_Kassen WHERE %1 ORDER BY ID").arg(openRows), {GetNextZAbschlagNr(db)},
                   [](const Row& row) {
                       return RegisterMasterData{.brand = row["KASSE_BRAND"].text(),
                                                 .model = row["KASSE_MODELL"].text(),
                                                 .serial = row["KASSE_SERIENNR"].text(),
                                                 .software = row["KASSE_SW_BRAND"].text(),
                                                 .softwareVersion = row["KASSE_SW_VERSION"].text(),
                                                 .currencyCode = row["KASSE_BASISWAEH_CODE"].text()};
                   });
}

void replaceOpenPeriodRegister(Database& db, const QString& registerId, const RegisterMasterData& data)
{
    replaceOpenPeriodRow(db, "Stamm_Kassen", registerId,
                         {{"KASSE_BRAND", data.brand},
                          {"KASSE_MODELL", data.model},
                          {"KASSE_SERIENNR", data.serial},
                          {"KASSE_SW_BRAND", data.software},
                          {"KASSE_SW_VERSION", data.softwareVersion},
                          {"KASSE_BASISWAEH_CODE", data.currencyCode},
                          {"KEINE_UST_ZUORDNUNG", QString("0")}});
}

void replaceOpenPeriodLocation(Database& db, const QString& registerId, const LocationMasterData& location)
{
    replaceOpenPeriodRow(db, "Stamm_Orte", registerId,
                         {{"LOC_NAME", location.name},
                          {"LOC_STRASSE", location.street},
                          {"LOC_PLZ", location.postcode},
                          {"LOC_ORT", location.town},
                          {"LOC_LAND", location.country},
                          {"LOC_USTID", location.vatId}});
}

std::vector<TerminalMasterData> openPeriodTerminals(Database& db)
{
    return db.list(QString("SELECT * FROM Stamm_Terminals WHERE %1 ORDER BY ID").arg(openRows),
                   {GetNextZAbschlagNr(db)}, readTerminal);
}

std::optional<TerminalMasterData> findOpenPeriodTerminal(Database& db, Id id)
{
    return db.find(QString("SELECT * FROM Stamm_Terminals WHERE ID = ? AND %1").arg(openRows),
                   {id, GetNextZAbschlagNr(db)}, readTerminal);
}

bool saveOpenPeriodTerminal(Database& db, const QString& registerId, const TerminalMasterData& terminal)
{
    if (terminal.id == 0) {
        Fields fields = periodFields(db, registerId);
        append(fields, terminalFields(terminal));
        db.insert("Stamm_Terminals", fields);
        return true;
    }
    return db.update("Stamm_Terminals", terminalFields(terminal), QString("ID = ? AND %1").arg(openRows),
                     {terminal.id, GetNextZAbschlagNr(db)}) == 1;
}

void deleteOpenPeriodTerminal(Database& db, Id id)
{
    db.execute(QString("DELETE FROM Stamm_Terminals WHERE ID = ? AND %1").arg(openRows), {id, GetNextZAbschlagNr(db)});
}

} // namespace morvel
