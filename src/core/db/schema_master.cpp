// What the back office maintains. The training database gets a copy of these tables.
// Colours are decimal blue-green-red numbers held as text, empty for the default colour.

#include "core/db/schema.h"

#include <vector>

namespace morvel {
namespace {

using enum ColumnType;

Table config()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"Setting", Text, "''"},
        {"Value", Text, "''"},
    };
    return {"tbl_config", columns, {{"Setting", true}}};
}

Table taxRates()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"UST_SCHLUESSEL", Integer, "0"},
        {"Tax", Real, "0"},  // percent
        {"bez", Text, "''"}, // label, "19,00%"
        {"descr", Text, "''"},
        {"land", Integer, "0"},
        {"Taxkey", Text, "''"}, // this and the two accounts are for the bookkeeper
        {"Taxkonto", Text, "''"},
        {"Taxgegenkonto", Text, "''"},
    };
    return {"tbl_Tax", columns};
}

Table categories()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"Catname", Text}, // Null or blank: a free slot
        {"Catcolor", Text, "''"},
        {"\"index\"", Integer, "0"}, // position within the group
        {"Mode", Integer, "0"},      // 1 food, 2 counter
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_kategorien", columns};
}

Table articles()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"oID", Integer, "0"}, // the stable number that everything refers to
        {"PLU", Text, "''"},
        {"ProdName", Text, "''"},
        {"CatID", Integer, "0"},
        {"Price", Real, "0"},
        {"PriceHH", Real, "0"}, // happy-hour price, 0 for none
        {"ProdTax", Real, "0"}, // take-away
        {"ProdTaxID", Integer, "0"},
        {"ProdTax2", Real, "0"}, // eat-in
        {"ProdTaxID2", Integer, "0"},
        {"ProdColor", Text, "''"},
        {"SortID", Integer, "0"},
        {"Beilage", Integer, "0"}, // 1: booking it asks for a side dish
        {"bestand", Real, "0"},
        {"TaxMode", Integer, "0"},
        {"aktiv_update", Integer, "0"},
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_artikel", columns, {{"oID"}, {"PLU"}, {"CatID, SortID"}}};
}

Table ingredients()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"zOrID", Integer, "0"}, // stable number
        {"Zutaten", Text, "''"},
        {"Preis1", Text}, // "1,50"; a price never set is Null
        {"Preis2", Text},
        {"Preis3", Text},
        {"Preis4", Text},
        {"ArtikelMode", Integer, "0"}, // 1 food, 2 counter
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_zutaten", columns, {{"zOrID"}}};
}

Table sideDishes()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"bOrID", Integer, "0"}, // stable number
        {"Beilage", Text, "''"},
        {"SortID", Integer, "0"},
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_beilage", columns};
}

Table happyHours()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"CatID", Integer, "0"},
        {"Wochentag", Integer, "0"}, // 1 Monday to 7 Sunday
        {"Zeitvon", Text, "''"},     // "HH:mm"
        {"Zeitbis", Text, "''"},
        {"Rabatt", Integer}, // percent, Null for none
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_happyhour", columns, {{"CatID, Wochentag"}}};
}

Table staff()
{
    const std::vector<Column> columns = {
        {"PersonalID", Key},
        {"Login", Text, "''"},
        {"Password", Text, "''"}, // salted hash; empty while none is set
        {"UserName", Text, "''"},
        {"Status", Integer, "0"}, // 1: the office opens after the login
        {"aktiv", Integer, "1"},
        {"TischColor", Text, "''"},
        {"tischFree", Integer, "0"},     // may serve other operators' tables
        {"tischFreeView", Integer, "0"}, // may look at them
        {"TrainingMode", Integer, "0"},
        {"UserSetting1", Integer, "0"},
        {"UserSetting2", Integer, "0"},
        {"UserSetting3", Integer, "0"},
        {"UserSetting4", Integer, "0"},
        {"UserSetting5", Integer, "0"},
        {"UserSetting6", Integer, "0"},
        {"UserSetting7", Integer, "0"},
        {"UserSetting8", Integer, "0"},
        {"UserSetting9", Integer, "0"},
        {"UserSetting10", Integer, "0"},
        {"UserSetting11", Integer, "0"},
        {"UserSetting12", Integer, "0"},
        {"UserSetting13", Integer, "0"},
        {"Checkprotocol", Text, "''"},
    };
    return {"tbl_personal", columns};
}

Table paymentMethods()
{
    const std::vector<Column> columns = {
        {"ZMID", Key},
        {"ZMNAME", Text, "''"},
        {"ZMAKTIV", Integer, "1"},
        {"ZMBAR", Integer, "0"}, // 1: cash
        {"ZMDRAWER", Integer, "0"},
        {"ZMMESSAGE", Integer, "0"}, // 1: the checkout shows a message for this method
        {"ZMTEXT", Text, "''"},
        {"ZAHLART_TYP", Text, "''"},
        {"Checkprotocol", Text, "''"},
    };
    return {"TBL_ZAHLUNG", columns};
}

Table voidReasons()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"Bezeichnung", Text, "''"},
    };
    return {"TBL_STORNOGROUND", columns};
}

/// The levels of the floor plan.
Table levels()
{
    const std::vector<Column> columns = {
        {"E_ID", Key},
        {"E_OID", Integer, "0"}, // stable number
        {"E_NAME", Text, "''"},
        {"E_FARBE", Text, "''"},
        {"E_BILD", Text, "''"},
        {"E_BILDMODE", Integer, "0"}, // 1: the picture is stretched
        {"E_SORT", Integer, "0"},
        {"E_MODE", Integer, "0"},    // opens on 0 food, 1 counter
        {"E_TAXMODE", Integer, "0"}, // 0 eat-in, 1 take-away
        {"E_TEXT", Text, "''"},      // font of the table buttons
        {"E_PERSONAL", Text, "''"},  // operator numbers, "2, 3"
        {"E_WIDTH", Real, "0"},      // twips
        {"E_HEIGHT", Real, "0"},
        {"E_AKTIV", Integer, "0"},
    };
    return {"TBL_TISCH_EBENE", columns};
}

/// The tables standing on the levels.
Table levelTables()
{
    const std::vector<Column> columns = {
        {"ED_ID", Key},          {"ED_OID", Integer, "0"}, // the table number
        {"E_ID", Integer, "0"},                            // the level's E_OID
        {"ED_TEXT", Text, "''"},                           // position and size
        {"ED_NAME", Text, "''"}, {"ED_FARBE", Text, "''"},
    };
    return {"TBL_EBENE_DETAILS", columns, {{"ED_OID"}, {"E_ID"}}};
}

/// Names of the tables in the numbered grid.
Table tableNames()
{
    const std::vector<Column> columns = {
        {"tID", Key},
        {"t_Nr", Integer, "0"},
        {"t_name", Text, "''"},
        {"t_color", Integer, "0"},
    };
    return {"tbl_tisch_settings", columns, {{"t_Nr"}}};
}

Table customers()
{
    const std::vector<Column> columns = {
        {"ID", Key},
        {"oKID", Integer, "0"}, // stable number
        {"KNummer", Text, "''"},
        {"KFirma", Text, "''"}, // salutation
        {"KName", Text, "''"},
        {"KSTRASSE", Text, "''"},
        {"KPLZ", Text, "''"},
        {"KORT", Text, "''"},
        {"KLAND", Text, "''"},
        {"KKARTE", Text, "''"},
        {"KRabatt", Real, "0"}, // percent
        {"KCOMMENT", Text, "''"},
        {"KDATUM", Moment},
        {"KGEBURTSTAG", Moment},
        {"K_USTID", Text, "''"},
        {"K_TYP", Text, "''"},
        {"KEMAIL", Text, "''"},
        {"KPHONE", Text, "''"},
        {"KFOTO", Text, "''"},
        {"KAKTIV", Integer, "1"},
        {"Checkprotocol", Text, "''"},
    };
    return {"TBL_KUNDEN", columns, {{"oKID"}, {"KNummer"}, {"KKARTE"}}};
}

Table voucherTemplates()
{
    const std::vector<Column> columns = {
        {"GSVID", Key},
        {"GSV_NAME", Integer, "0"}, // template number
        {"GSV_PRICE", Real, "0"},   // 0: the amount is typed at the sale
        {"GSV_WERT", Real, "0"},
        {"GSV_VALIDITY", Integer, "1"}, // 1: sold vouchers never expire
        {"GSV_VON", Text, "''"},        // "dd.MM.yyyy" or empty, like the other three days
        {"GSV_BIS", Text, "''"},
        {"GSV_VVALIDITY", Integer, "1"}, // 1: the template itself has no time limit
        {"GSV_VVON", Text, "''"},
        {"GSV_VBIS", Text, "''"},
        {"GSV_TEXT", Text, "''"},
        {"GSV_USER", Integer, "0"},   // PersonalID, 0 for all operators
        {"GSV_PERSON", Integer, "0"}, // 1: needs a customer
    };
    return {"TBL_GSVORLAGE", columns};
}

Table terminals()
{
    const std::vector<Column> columns = {
        {"TID", Key},         {"T_NR", Integer, "0"}, {"t_name", Text, "''"}, {"T_USERID", Integer, "0"},
        {"UP_DATUM", Moment}, // when the device last reported
    };
    return {"TBL_TERMINALE", columns, {{"T_NR"}}};
}

} // namespace

std::vector<Table> masterTables()
{
    return {config(),     taxRates(),  categories(),       articles(),    ingredients(), sideDishes(),
            happyHours(), staff(),     paymentMethods(),   voidReasons(), levels(),      levelTables(),
            tableNames(), customers(), voucherTemplates(), terminals()};
}

} // namespace morvel
