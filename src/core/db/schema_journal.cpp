// The fiscal journal: one table per file of the DSFinV-K export, in the order of the files.

#include "core/db/schema.h"

#include <vector>

namespace morvel {
namespace {

using enum ColumnType;

/// Puts the columns that every journal row begins with before the table's own.
Table journalTable(const char* name, const std::vector<Column>& own, const std::vector<Index>& indexes)
{
    std::vector<Column> columns = {
        {"ID", Key},
        {"Z_KASSE_ID", Text, "''"},
        {"Z_ERSTELLUNG", Text, "''"}, // empty until a closing seals the row
        {"Z_NR", Integer, "0"},
    };
    for (const Column& column : own)
        columns.push_back(column);
    return {name, columns, indexes, true}; // the closing stamps every row
}

Table closingHeads()
{
    const std::vector<Column> columns = {
        {"Z_BUCHUNGSTAG", Text, "''"},
        {"TAXONOMIE_VERSION", Text, "''"},
        {"Z_START_ID", Text, "''"},
        {"Z_ENDE_ID", Text, "''"},
        {"NAME", Text, "''"},
        {"STRASSE", Text, "''"},
        {"PLZ", Text, "''"},
        {"ORT", Text, "''"},
        {"LAND", Text, "''"},
        {"STNR", Text, "''"},
        {"USTID", Text, "''"},
        {"Z_SE_ZAHLUNGEN", Real, "0"},
        {"Z_SE_BARZAHLUNGEN", Real, "0"},
    };
    return journalTable("Stamm_Abschluss", columns, {{"Z_NR"}});
}

Table locations()
{
    const std::vector<Column> columns = {
        {"LOC_NAME", Text, "''"}, {"LOC_STRASSE", Text, "''"}, {"LOC_PLZ", Text, "''"},
        {"LOC_ORT", Text, "''"},  {"LOC_LAND", Text, "''"},    {"LOC_USTID", Text, "''"},
    };
    return journalTable("Stamm_Orte", columns, {{"Z_NR"}});
}

Table registers()
{
    const std::vector<Column> columns = {
        {"KASSE_BRAND", Text, "''"},         {"KASSE_MODELL", Text, "''"},     {"KASSE_SERIENNR", Text, "''"},
        {"KASSE_SW_BRAND", Text, "''"},      {"KASSE_SW_VERSION", Text, "''"}, {"KASSE_BASISWAEH_CODE", Text, "''"},
        {"KEINE_UST_ZUORDNUNG", Text, "''"},
    };
    return journalTable("Stamm_Kassen", columns, {{"Z_NR"}});
}

Table terminals()
{
    const std::vector<Column> columns = {
        {"TERMINAL_ID", Text, "''"},       {"TERMINAL_BRAND", Text, "''"},    {"TERMINAL_MODELL", Text, "''"},
        {"TERMINAL_SERIENNR", Text, "''"}, {"TERMINAL_SW_BRAND", Text, "''"}, {"TERMINAL_SW_VERSION", Text, "''"},
    };
    return journalTable("Stamm_Terminals", columns, {{"Z_NR"}});
}

Table agencies()
{
    const std::vector<Column> columns = {
        {"AGENTUR_ID", Integer, "0"}, {"AGENTUR_NAME", Text, "''"},  {"AGENTUR_STRASSE", Text, "''"},
        {"AGENTUR_PLZ", Text, "''"},  {"AGENTUR_ORT", Text, "''"},   {"AGENTUR_LAND", Text, "''"},
        {"AGENTUR_STNR", Text, "''"}, {"AGENTUR_USTID", Text, "''"},
    };
    return journalTable("Stamm_Agenturen", columns, {{"Z_NR"}});
}

Table securityDevices()
{
    const std::vector<Column> columns = {
        {"TSE_ID", Integer, "0"},         {"TSE_SERIAL", Text, "''"},        {"TSE_SIG_ALGO", Text, "''"},
        {"TSE_ZEITFORMAT", Text, "''"},   {"TSE_PD_ENCODING", Text, "''"},   {"TSE_PUBLIC_KEY", Text, "''"},
        {"TSE_ZERTIFIKAT_I", Text, "''"}, {"TSE_ZERTIFIKAT_II", Text, "''"},
    };
    return journalTable("Stamm_TSE", columns, {{"Z_NR"}});
}

Table vatRates()
{
    const std::vector<Column> columns = {
        {"UST_SCHLUESSEL", Integer, "0"},
        {"UST_SATZ", Real, "0"},
        {"UST_BESCHR", Text, "''"},
    };
    return journalTable("Stamm_USt", columns, {{"Z_NR"}});
}

Table businessCaseTotals()
{
    const std::vector<Column> columns = {
        {"GV_TYP", Text, "''"},       {"GV_NAME", Text, "''"},
        {"AGENTUR_ID", Integer, "0"}, {"UST_SCHLUESSEL", Integer, "0"},
        {"Z_UMS_BRUTTO", Real, "0"},  {"Z_UMS_NETTO", Real, "0"},
        {"Z_UST", Real, "0"},
    };
    return journalTable("Z_GV_Typ", columns, {{"Z_NR"}});
}

Table paymentTotals()
{
    const std::vector<Column> columns = {
        {"ZAHLART_TYP", Text, "''"},
        {"ZAHLART_NAME", Text, "''"},
        {"Z_ZAHLART_BETRAG", Real, "0"},
    };
    return journalTable("Z_Zahlart", columns, {{"Z_NR"}});
}

Table currencyTotals()
{
    const std::vector<Column> columns = {
        {"ZAHLART_WAEH", Text, "''"},
        {"ZAHLART_BETRAG_WAEH", Real, "0"},
    };
    return journalTable("Z_Waehrungen", columns, {{"Z_NR"}});
}

Table heads()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},        {"BON_NR", Integer, "0"},    {"BON_TYP", Text, "''"},
        {"BON_NAME", Text, "''"},      {"TERMINAL_ID", Text, "''"}, {"BON_STORNO", Text, "''"},
        {"BON_START", Text, "''"},     {"BON_ENDE", Text, "''"},    {"BEDIENER_ID", Text, "''"},
        {"BEDIENER_NAME", Text, "''"}, {"UMS_BRUTTO", Real, "0"},   {"KUNDE_NAME", Text, "''"},
        {"KUNDE_ID", Text, "''"},      {"KUNDE_TYP", Text, "''"},   {"KUNDE_STRASSE", Text, "''"},
        {"KUNDE_PLZ", Text, "''"},     {"KUNDE_ORT", Text, "''"},   {"KUNDE_LAND", Text, "''"},
        {"KUNDE_USTID", Text, "''"},   {"BON_NOTIZ", Text, "''"},
    };
    return journalTable("Bonkopf", columns, {{"Z_NR, BON_ID"}, {"BON_ID"}});
}

Table headPayments()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},        {"ZAHLART_TYP", Text, "''"},    {"ZAHLART_NAME", Text, "''"},
        {"ZAHLWAEH_CODE", Text, "''"}, {"ZAHLWAEH_BETRAG", Real, "0"}, {"BASISWAEH_BETRAG", Real, "0"},
    };
    return journalTable("Bonkopf_Zahlarten", columns, {{"Z_NR, BON_ID"}});
}

Table positions()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},
        {"POS_ZEILE", Text, "''"},
        {"GUTSCHEIN_NR", Text, "''"},
        {"ARTIKELTEXT", Text, "''"},
        {"POS_TERMINAL_ID", Text, "''"},
        {"GV_TYP", Text, "''"},
        {"GV_NAME", Text, "''"},
        {"INHAUS", Text, "''"},
        {"P_STORNO", Text, "''"},
        {"AGENTUR_ID", Integer, "0"},
        {"ART_NR", Text, "''"},
        {"GTIN", Text, "''"},
        {"WARENGR_ID", Text, "''"},
        {"WARENGR", Text, "''"},
        {"MENGE", Real, "0"},
        {"FAKTOR", Real, "0"},
        {"EINHEIT", Text, "''"},
        {"STK_BR", Real, "0"},
        {"UST_SCHLUESSEL", Integer, "0"}, // these four repeat Bonpos_USt and are not exported
        {"POS_BRUTTO", Real, "0"},
        {"POS_NETTO", Real, "0"},
        {"POS_UST", Real, "0"},
    };
    return journalTable("Bonpos", columns, {{"Z_NR, BON_ID"}, {"BON_ID"}});
}

Table positionPricing()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},   {"POS_ZEILE", Text, "''"}, {"TYP", Text, "''"},   {"UST_SCHLUESSEL", Integer, "0"},
        {"PF_BRUTTO", Real, "0"}, {"PF_NETTO", Real, "0"},   {"PF_UST", Real, "0"},
    };
    return journalTable("Bonpos_Preisfindung", columns, {{"Z_NR, BON_ID"}});
}

Table positionSubItems()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},
        {"POS_ZEILE", Text, "''"},
        {"ZI_ART_NR", Text, "''"},
        {"ZI_GTIN", Text, "''"},
        {"ZI_NAME", Text, "''"},
        {"ZI_WARENGR_ID", Text, "''"},
        {"ZI_WARENGR", Text, "''"},
        {"ZI_MENGE", Real, "0"},
        {"ZI_FAKTOR", Real, "0"},
        {"ZI_EINHEIT", Text, "''"},
        {"ZI_UST_SCHLUESSEL", Integer, "0"},
        {"ZI_BASISPREIS_BRUTTO", Real, "0"},
        {"ZI_BASISPREIS_NETTO", Real, "0"},
        {"ZI_BASISPREIS_UST", Real, "0"},
    };
    return journalTable("Bonpos_Zusatzinfo", columns, {{"Z_NR, BON_ID"}});
}

Table signatures()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},        {"TSE_ID", Integer, "0"},
        {"TSE_TANR", Integer, "0"},    {"TSE_TA_START", Text, "''"},
        {"TSE_TA_ENDE", Text, "''"},   {"TSE_TA_VORGANGSART", Text, "''"},
        {"TSE_TA_SIGZ", Integer, "0"}, {"TSE_TA_SIG", Text, "''"},
        {"TSE_TA_FEHLER", Text, "''"}, {"TSE_VORGANGSDATEN", Text, "''"},
    };
    return journalTable("TSE_Transaktionen", columns, {{"Z_NR, BON_ID"}, {"BON_ID"}});
}

Table headVat()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},   {"UST_SCHLUESSEL", Integer, "0"}, {"BON_BRUTTO", Real, "0"},
        {"BON_NETTO", Real, "0"}, {"BON_UST", Real, "0"},
    };
    return journalTable("Bonkopf_USt", columns, {{"Z_NR, BON_ID"}});
}

Table positionVat()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},    {"POS_ZEILE", Text, "''"}, {"UST_SCHLUESSEL", Integer, "0"},
        {"POS_BRUTTO", Real, "0"}, {"POS_NETTO", Real, "0"},  {"POS_UST", Real, "0"},
    };
    return journalTable("Bonpos_USt", columns, {{"Z_NR, BON_ID"}});
}

Table allocationGroups()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},
        {"ABRECHNUNGSKREIS", Text, "''"},
    };
    return journalTable("Bonkopf_AbrKreis", columns, {{"Z_NR, BON_ID"}});
}

Table references()
{
    const std::vector<Column> columns = {
        {"BON_ID", Text, "''"},     {"POS_ZEILE", Text, "''"},  {"REF_TYP", Text, "''"},
        {"REF_NAME", Text, "''"},   {"REF_DATUM", Text, "''"},  {"REF_Z_KASSE_ID", Text, "''"},
        {"REF_Z_NR", Integer, "0"}, {"REF_BON_ID", Text, "''"},
    };
    return journalTable("Bon_Referenzen", columns, {{"Z_NR, BON_ID"}});
}

} // namespace

std::vector<Table> journalTables()
{
    return {closingHeads(),    locations(),    registers(),          terminals(),        agencies(),
            securityDevices(), vatRates(),     businessCaseTotals(), paymentTotals(),    currencyTotals(),
            heads(),           headPayments(), positions(),          positionPricing(),  positionSubItems(),
            signatures(),      headVat(),      positionVat(),        allocationGroups(), references()};
}

} // namespace morvel
