#include "fiscal/export/export_files.h"

namespace morvel {

namespace {

ExportColumn text(const char* name, int length)
{
    return {name, false, length};
}

ExportColumn number(const char* name, int decimals = 0)
{
    return {name, true, decimals};
}

/// Puts the columns that every file begins with before its own.
ExportFile file(const char* fileName, const char* table, std::vector<ExportColumn> columns)
{
    columns.insert(columns.begin(), {text("Z_KASSE_ID", 50), text("Z_ERSTELLUNG", 30), number("Z_NR")});
    return {fileName, table, columns};
}

} // namespace

std::vector<ExportFile> exportFiles()
{
    return {
        file("cashpointclosing.csv", "Stamm_Abschluss",
             {text("Z_BUCHUNGSTAG", 25), text("TAXONOMIE_VERSION", 10), text("Z_START_ID", 40), text("Z_ENDE_ID", 40),
              text("NAME", 60), text("STRASSE", 60), text("PLZ", 10), text("ORT", 62), text("LAND", 3),
              text("STNR", 20), text("USTID", 15), number("Z_SE_ZAHLUNGEN", 2), number("Z_SE_BARZAHLUNGEN", 2)}),
        file("location.csv", "Stamm_Orte",
             {text("LOC_NAME", 60), text("LOC_STRASSE", 60), text("LOC_PLZ", 10), text("LOC_ORT", 62),
              text("LOC_LAND", 3), text("LOC_USTID", 15)}),
        file("cashregister.csv", "Stamm_Kassen",
             {text("KASSE_BRAND", 50), text("KASSE_MODELL", 50), text("KASSE_SERIENNR", 70), text("KASSE_SW_BRAND", 50),
              text("KASSE_SW_VERSION", 50), text("KASSE_BASISWAEH_CODE", 3), text("KEINE_UST_ZUORDNUNG", 1)}),
        file("slaves.csv", "Stamm_Terminals",
             {text("TERMINAL_ID", 50), text("TERMINAL_BRAND", 50), text("TERMINAL_MODELL", 50),
              text("TERMINAL_SERIENNR", 70), text("TERMINAL_SW_BRAND", 50), text("TERMINAL_SW_VERSION", 50)}),
        file("pa.csv", "Stamm_Agenturen",
             {number("AGENTUR_ID"), text("AGENTUR_NAME", 60), text("AGENTUR_STRASSE", 60), text("AGENTUR_PLZ", 10),
              text("AGENTUR_ORT", 62), text("AGENTUR_LAND", 3), text("AGENTUR_STNR", 20), text("AGENTUR_USTID", 15)}),
        file("tse.csv", "Stamm_TSE",
             {number("TSE_ID"), text("TSE_SERIAL", 68), text("TSE_SIG_ALGO", 21), text("TSE_ZEITFORMAT", 31),
              text("TSE_PD_ENCODING", 5), text("TSE_PUBLIC_KEY", 512), text("TSE_ZERTIFIKAT_I", 1000),
              text("TSE_ZERTIFIKAT_II", 1000)}),
        file("vat.csv", "Stamm_USt", {number("UST_SCHLUESSEL"), number("UST_SATZ", 2), text("UST_BESCHR", 55)}),
        file("businesscases.csv", "Z_GV_Typ",
             {text("GV_TYP", 30), text("GV_NAME", 40), number("AGENTUR_ID"), number("UST_SCHLUESSEL"),
              number("Z_UMS_BRUTTO", 5), number("Z_UMS_NETTO", 5), number("Z_UST", 5)}),
        file("payment.csv", "Z_Zahlart",
             {text("ZAHLART_TYP", 25), text("ZAHLART_NAME", 60), number("Z_ZAHLART_BETRAG", 2)}),
        file("cash_per_currency.csv", "Z_Waehrungen", {text("ZAHLART_WAEH", 3), number("ZAHLART_BETRAG_WAEH", 2)}),
        file("transactions.csv", "Bonkopf",
             {text("BON_ID", 40),      number("BON_NR"),          text("BON_TYP", 30),       text("BON_NAME", 60),
              text("TERMINAL_ID", 50), text("BON_STORNO", 1),     text("BON_START", 30),     text("BON_ENDE", 30),
              text("BEDIENER_ID", 50), text("BEDIENER_NAME", 50), number("UMS_BRUTTO", 2),   text("KUNDE_NAME", 50),
              text("KUNDE_ID", 50),    text("KUNDE_TYP", 50),     text("KUNDE_STRASSE", 60), text("KUNDE_PLZ", 10),
              text("KUNDE_ORT", 62),   text("KUNDE_LAND", 3),     text("KUNDE_USTID", 15),   text("BON_NOTIZ", 255)}),
        file("datapayment.csv", "Bonkopf_Zahlarten",
             {text("BON_ID", 40), text("ZAHLART_TYP", 25), text("ZAHLART_NAME", 60), text("ZAHLWAEH_CODE", 3),
              number("ZAHLWAEH_BETRAG", 2), number("BASISWAEH_BETRAG", 2)}),
        file("lines.csv", "Bonpos",
             {text("BON_ID", 40), text("POS_ZEILE", 50), text("GUTSCHEIN_NR", 50), text("ARTIKELTEXT", 255),
              text("POS_TERMINAL_ID", 50), text("GV_TYP", 30), text("GV_NAME", 40), text("INHAUS", 1),
              text("P_STORNO", 1), number("AGENTUR_ID"), text("ART_NR", 50), text("GTIN", 50), text("WARENGR_ID", 40),
              text("WARENGR", 50), number("MENGE", 3), number("FAKTOR", 3), text("EINHEIT", 50), number("STK_BR", 5)}),
        file("itemamounts.csv", "Bonpos_Preisfindung",
             {text("BON_ID", 40), text("POS_ZEILE", 50), text("TYP", 20), number("UST_SCHLUESSEL"),
              number("PF_BRUTTO", 5), number("PF_NETTO", 5), number("PF_UST", 5)}),
        file("subitems.csv", "Bonpos_Zusatzinfo",
             {text("BON_ID", 40), text("POS_ZEILE", 50), text("ZI_ART_NR", 50), text("ZI_GTIN", 50),
              text("ZI_NAME", 60), text("ZI_WARENGR_ID", 40), text("ZI_WARENGR", 50), number("ZI_MENGE", 3),
              number("ZI_FAKTOR", 3), text("ZI_EINHEIT", 50), number("ZI_UST_SCHLUESSEL"),
              number("ZI_BASISPREIS_BRUTTO", 5), number("ZI_BASISPREIS_NETTO", 5), number("ZI_BASISPREIS_UST", 5)}),
        file("transactions_tse.csv", "TSE_Transaktionen",
             {text("BON_ID", 40), number("TSE_ID"), number("TSE_TANR"), text("TSE_TA_START", 30),
              text("TSE_TA_ENDE", 30), text("TSE_TA_VORGANGSART", 30), number("TSE_TA_SIGZ"), text("TSE_TA_SIG", 512),
              text("TSE_TA_FEHLER", 200), text("TSE_VORGANGSDATEN", 1000)}),
        file("transactions_vat.csv", "Bonkopf_USt",
             {text("BON_ID", 40), number("UST_SCHLUESSEL"), number("BON_BRUTTO", 5), number("BON_NETTO", 5),
              number("BON_UST", 5)}),
        file("lines_vat.csv", "Bonpos_USt",
             {text("BON_ID", 40), text("POS_ZEILE", 50), number("UST_SCHLUESSEL"), number("POS_BRUTTO", 5),
              number("POS_NETTO", 5), number("POS_UST", 5)}),
        file("allocation_groups.csv", "Bonkopf_AbrKreis", {text("BON_ID", 40), text("ABRECHNUNGSKREIS", 50)}),
        file("references.csv", "Bon_Referenzen",
             {text("BON_ID", 40), text("POS_ZEILE", 50), text("REF_TYP", 20), text("REF_NAME", 40),
              text("REF_DATUM", 30), text("REF_Z_KASSE_ID", 50), number("REF_Z_NR"), text("REF_BON_ID", 40)}),
    };
}

} // namespace morvel
