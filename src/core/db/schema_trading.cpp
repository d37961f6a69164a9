// What trading writes: open orders, bills, vouchers, closings, counters and protocols.
// An operator code is the register number, "8" and the PersonalID, read as one number.

#include "core/db/schema.h"

#include <vector>

namespace morvel {
namespace {

using enum ColumnType;

/// One row per open order, and one with `BonNr` 0 per reservation.
Table orders()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"BonNr", Integer, "0"}, // order number
        {"EbeneID", Integer, "0"},
        {"TischNr", Integer, "0"},
        {"TischAlias", Integer, "0"},
        {"settMode", Integer, "0"},   // 1 table, 2 counter, 3 take-away
        {"aktive", Integer, "0"},     // 1 once a line is booked
        {"PersonalID", Integer, "0"}, // operator code
        {"KassenID", Text, "''"},     // "0" for an order terminal
        {"Datum", Moment},
        {"KundenNr", Integer, "0"}, // oKID
        {"KundenRabatt", Real, "0"},
        {"ReservVon", Moment},
        {"ReservBis", Moment},
        {"ReservName", Text, "''"},
        {"ReservKID", Text, "''"},
    };
    return {"tbl_tische", columns, {{"BonNr", true, "BonNr <> 0"}, {"TischNr"}}};
}

Table orderLines()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"tpBonID", Integer, "0"},  // order number
        {"tpPLU", Text, "''"},      // PLU or line kind
        {"tpProdID", Integer, "0"}, // the article's oID
        {"tpProdName", Text, "''"},
        {"tpProdPrice", Real, "0"},
        {"tpProdAltPrice", Real, "0"}, // price before ingredient surcharges
        {"tpProdVol", Real, "0"},
        {"tpProdTax", Real, "0"}, // take-away
        {"tpProdTaxID", Integer, "0"},
        {"tpProdTax2", Real, "0"}, // eat-in
        {"tpProdTaxID2", Integer, "0"},
        {"tpDate", Moment},
        {"tpKellnerID", Integer, "0"}, // operator code
        {"tpCatID", Integer, "0"},
        {"tpHHRabatt", Integer, "0"},       // 1: the happy-hour price may still be given by hand
        {"tpMode", Integer, "0"},           // 1 kitchen, 2 counter
        {"tpBestellMode", Integer, "0"},    // order kind
        {"tpBestellPrint", Real, "0"},      // quantity already on order slips
        {"tpBestellTalonPrint", Real, "0"}, // quantity already on talons
        {"tpZutaten", Text, "''"},          // "a12, b3"
        {"tpZutatenText", Text, "''"},      // their surcharges, joined by "#"
        {"tpBeilage", Text, "''"},          // names joined by "##"
        {"tpSitzplatz", Text, "''"},
        {"tpGang", Text, "''"},
        {"tpKeyID", Integer, "0"}, // parent line
        {"tpStorno", Integer, "0"},
        {"tpKundenNr", Integer, "0"},
        {"tpKundenRabatt", Real, "0"},
        {"tpKassenID", Text, "''"},
        {"tpTerminalID", Integer, "0"}, // copy of the line's own ID
        {"tpEAN", Text, "''"},          // voucher number
        {"tpTalonText", Text, "''"},
    };
    return {"tbl_temp", columns, {{"tpBonID"}}};
}

Table bills()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"Rechnungsnr", Text, "''"}, // receipt number with its leading zeros
        {"Datum", Moment},
        {"PersonalID", Integer, "0"}, // without the register prefix
        {"KassenID", Text, "''"},
        {"Artikel", Text, "''"}, // "Storno", "Einlage", "Entnahme", "Gutschein …" or the delivery address
        {"Summe", Real, "0"},    // without the tip
        {"Trinkgeld", Real, "0"},
        {"Gegeben", Real, "0"},
        {"Bezahlt", Integer, "0"},
        {"Cashmode", Text, "''"},    // name of the payment method
        {"CASHNr", Integer, "0"},    // 1: paid in cash
        {"Zabschlag", Integer, "0"}, // closing number, 0 in the open period
        {"Eingabe", Integer, "0"},   // 1: cash deposit
        {"Ausgabe", Integer, "0"},   // 1: cash withdrawal
        {"BStorno", Integer, "0"},
        {"KundenID", Integer, "0"}, // oKID
        {"KundenRabatt", Real, "0"},
        {"KundenText", Text, "''"},
        {"TischText", Text, "''"},
        {"EbeneID", Integer, "0"},
        {"TischID", Integer, "0"},
        {"TischMode", Integer, "0"}, // order kind
        {"GastMenge", Integer, "0"},
        {"INHAUS", Integer, "0"},
        {"BON_ID", Text, "''"},    // the receipt's rows in the fiscal journal
        {"BON_START", Text, "''"}, // "yyyy-MM-ddTHH:mm:ss"
        {"BON_ENDE", Text, "''"},
        {"TSE_TANR", Integer, "0"},
        {"TSE_TA_SIGZ", Integer, "0"},
        {"TSE_TA_SIG", Text, "''"},
        {"Checkprotocol", Text, "''"},
    };
    // The date's indexes hold what the table report and the revenue read of a bill, so that a year of bills is read
    // from them alone.
    return {"tbl_bestellungen",
            columns,
            {{"Rechnungsnr"},
             {"Zabschlag, Datum"},
             {"Datum, PersonalID, TischMode, EbeneID, TischID"},
             {"PersonalID, ID"},
             {"KundenID"},
             {"Datum, PersonalID, Artikel, Eingabe, Ausgabe, CASHNr, Cashmode, GastMenge, Trinkgeld"}}};
}

Table soldLines()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"BonNr", Integer, "0"}, // the bill's ID, not its receipt number
        {"PLU", Text, "''"},     // PLU or line kind
        {"ProdName", Text},      // the reports skip a line without a name
        {"ProdPrice", Real, "0"},
        {"ProdVol", Real, "0"},
        {"ProdTax", Real, "0"},
        {"ProdTaxID", Integer, "0"},
        {"Date", Moment},
        {"KellnerID", Integer, "0"}, // without the register prefix
        {"KassenID", Text, "''"},
        {"CatID", Integer, "0"},
        {"Mode", Integer, "0"}, // 1 food, 2 counter
        {"Storno", Integer, "0"},
        {"StornoID", Integer, "0"}, // void reason
        {"Leergut", Integer, "0"},
        {"KundenRabatt", Real, "0"},
        {"vZutaten", Text, "''"},
        {"vZutatenText", Text, "''"},
        {"vBeilage", Text, "''"},
        {"prodEAN", Text, "''"}, // voucher number
        {"Checkprotocol", Text, "''"},
    };
    // The bill's index holds what the reports that sum lines read of a line, so that a year of lines is read from it
    // alone, without a lookup in the table for each; the cash journal's sums find theirs in it too. The lines of a
    // period are read by their date in their order, and the reports that sum them by PLU find every column that they
    // read in the index of the dates.
    return {"tbl_vwaren",
            columns,
            {{"BonNr, PLU, CatID, StornoID, Storno, Mode, ProdVol, ProdPrice, ProdTax"},
             {"Date, ID, PLU, ProdVol, ProdPrice, Storno, StornoID, KellnerID, BonNr"}}};
}

Table vouchers()
{
    const std::vector<Column> columns = {
        {"GSID", Key},
        {"GS_NAME", Text, "''"}, // voucher number
        {"GS_CODE", Text, "''"}, // barcode
        {"GS_PRICE", Real, "0"}, // value still open
        {"GS_WERT", Real, "0"},  // value restored when a redemption is voided
        {"GS_VON", Moment},
        {"GS_BIS", Moment},
        {"GS_STATUS", Integer, "0"},
        {"GS_DATE", Moment},
        {"GS_USER", Integer, "0"}, // seller's operator code
        {"GS_USERNAME", Text, "''"},
        {"GS_LDATE", Moment}, // redemption
        {"GS_LUSER", Integer, "0"},
        {"GS_LUSERNAME", Text, "''"},
        {"GS_KID", Integer, "0"}, // oKID
        {"GS_KNUMMER", Text, "''"},
        {"GS_TEXT", Text, "''"},
        {"GS_DESCR", Text, "''"},
        {"GS_REST", Text, "''"},
        {"ZahlungMode", Text, "''"},
        {"Checkprotocol", Text, "''"},
    };
    return {"TBL_GS", columns, {{"GS_NAME"}, {"GS_CODE"}, {"GS_STATUS"}}};
}

Table closings()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"Nr", Integer, "0"},
        {"DatumVon", Moment},
        {"DatumBis", Moment},
        {"PersonalID", Integer, "0"}, // operator code
        {"PersonalName", Text, "''"},
        {"KassenID", Text, "''"},
        {"MengeRechnung", Integer, "0"},
        {"MengeWare", Integer, "0"},
        {"TotalSum", Real, "0"},
        {"TotalMwSt", Real, "0"},
        {"TotalSumBar", Real, "0"},
        {"TotalMwStBar", Real, "0"},
        {"TotalSumEC", Real, "0"},
        {"TotalMwStEC", Real, "0"},
        {"TotalKundenRabatt", Real, "0"},
        {"StornoWare", Integer, "0"},
        {"StornoSum", Real, "0"},
        {"StornoMwSt", Real, "0"},
        {"Eingabe", Integer, "0"},
        {"EingabeSum", Real, "0"},
        {"Ausgabe", Integer, "0"},
        {"AusgabeSum", Real, "0"},
        {"TotalMengeGutscheine", Real, "0"}, // vouchers sold
        {"TotalSumGutscheine", Real, "0"},
        {"TotalMengeGutscheineEin", Real, "0"}, // vouchers redeemed
        {"TotalSumGutscheineEin", Real, "0"},
        {"TotalMengeGS", Real, "0"}, // vouchers still open
        {"TotalSumGS", Real, "0"},
        {"Startgeld", Real, "0"},
        {"Kassenbestand", Real, "0"}, // start balance of the next period
        {"KB_Korrektur", Text, "''"}, // record of its last correction
        {"RNummer", Text, "''"},      // last receipt number
        {"BNummer", Text, "''"},      // last order-slip number
        {"Z_START_ID", Text, "''"},
        {"Z_ENDE_ID", Text, "''"},
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_zabschlag", columns, {{"Nr", true}, {"DatumBis"}}};
}

/// One row.
Table lastClosingDate()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"LastDate", Moment},
    };
    return {"tbl_zabLastDate", columns};
}

Table tablesOpenAtClosing()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"ZID", Integer, "0"}, // closing number
        {"E_NAME", Text, "''"},
        {"T_NAME", Text, "''"}, // table number
        {"T_SUM", Real, "0"},
        {"T_USER", Integer, "0"},
    };
    return {"TBL_ZAB_OTISCHE", columns, {{"ZID"}}};
}

/// How many of each note and coin were counted; `z05` is 50 cents, `z005` 5 cents.
Table cashCounts()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"zZNr", Integer, "0"}, // closing number
        {"z500", Integer, "0"},
        {"z200", Integer, "0"},
        {"z100", Integer, "0"},
        {"z50", Integer, "0"},
        {"z20", Integer, "0"},
        {"z10", Integer, "0"},
        {"z5", Integer, "0"},
        {"z2", Integer, "0"},
        {"z1", Integer, "0"},
        {"z05", Integer, "0"},
        {"z02", Integer, "0"},
        {"z01", Integer, "0"},
        {"z005", Integer, "0"},
        {"z002", Integer, "0"},
        {"z001", Integer, "0"},
    };
    return {"TBL_ZPROTOKOLL", columns, {{"zZNr"}}};
}

Table voidLog()
{
    const std::vector<Column> columns = {
        {"MID", Key},
        {"M_USER", Integer, "0"}, // PersonalID
        {"M_DATUM", Moment},
        {"M_MODE", Integer, "0"}, // 1 with a reason, 2 immediate
        {"M_DESCR", Text, "''"},
        {"KassenID", Text, "''"},
        {"StornoText", Text, "''"},
        {"StornoID", Integer, "0"},
        {"StornoPreis", Real, "0"},
        {"StornoMenge", Real, "0"},
    };
    return {"TBL_MONITORING", columns, {{"M_MODE, M_DATUM"}, {"M_USER, M_DATUM"}}};
}

/// Changes of master data; `PA_` columns hold the old value, `PN_` the new.
Table programmingProtocol()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"P_DATE", Moment},
        {"P_AKTION", Text, "''"},
        {"P_DESCR", Text, "''"},
        {"P_MODE", Integer, "0"},
        {"PA_NAME", Text, "''"},
        {"PN_NAME", Text, "''"},
        {"PA_PRICE", Text, "''"},
        {"PN_PRICE", Text, "''"},
        {"PA_USER", Integer, "0"}, // operator code
        {"Checkprotocol", Text, "''"},
    };
    return {"TBL_PPROTOKOLL", columns, {{"P_DATE"}}};
}

/// One row: the last receipt number, as text because its width is kept.
Table receiptCounter()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"BonNr", Text},
    };
    return {"tbl_BonNr", columns};
}

/// One row: the last final `BON_ID` given out by any register.
Table journalCounter()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"LastBonID", Integer, "0"},
    };
    return {"tbl_BonID", columns};
}

/// One row: the order that the move dialog last opened.
Table lastMovedOrder()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"tpBonNr", Integer, "0"},
    };
    return {"tbl_BonNr_temp", columns};
}

/// Lives in a database file of its own.
Table auditLog()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"Datum", Text, "''"}, // "dd.MM.yyyy HH:mm:ss"
        {"Aktion", Text, "''"},
        {"Checkprotocol", Text, "''"},
    };
    return {"TBL_AUSWERTUNG", columns};
}

} // namespace

std::vector<Table> tradingTables()
{
    return {orders(),
            orderLines(),
            bills(),
            soldLines(),
            vouchers(),
            closings(),
            lastClosingDate(),
            tablesOpenAtClosing(),
            cashCounts(),
            voidLog(),
            programmingProtocol(),
            receiptCounter(),
            journalCounter(),
            lastMovedOrder()};
}

std::vector<Table> auditTables()
{
    return {auditLog()};
}

} // namespace morvel
