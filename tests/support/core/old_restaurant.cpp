#include "support/core/old_restaurant.h"

#include "core/failure.h"

namespace morvel {
namespace {

using enum JetType;

QDateTime timeOfDay(int hour, int minute)
{
    return {QDate(1899, 12, 30), QTime(hour, minute)}; // a Jet time has no day
}

} // namespace

std::vector<JetTable> oldRestaurant(bool laterRelease)
{
    std::vector<JetTable> old;
    old.push_back({"tbl_kategorien",
                   {{"ID", Long}, {"Catname", Text}, {"Catcolor", Text}, {"Index", Long}, {"Mode", Long}},
                   {{2, "Suppen", "255", 1, 1}, {1, "Bier's", "", 2, 2}, {3, Value(), "", 3, 1}}});
    old.push_back({"TBL_ARTIKEL",
                   {{"ID", Long},
                    {"PLU", Text},
                    {"PriceHH", Double},
                    {"ProdName", Text},
                    {"CatID", Long},
                    {"Price", Currency},
                    {"ProdTaxID", Long},
                    {"ProdTax", Double},
                    {"ProdColor", Text},
                    {"SortID", Long},
                    {"Beilage", Boolean},
                    {"bestand", Double},
                    {"TaxMode", Long},
                    {"ProdTax2", Double},
                    {"oID", Long},
                    {"Checkprotocol", Text}},
                   {{5, "101", Value(), "Pils", 1, 3.2, 1, 19.0, "255", 1, 0, Value(), 0, 19.0, 5, "x"},
                    {7, "201", 2.5, "Gulaschsuppe", 2, 5.5, 2, 7.0, "", 1, 1, 3.0, 0, 16.0, 7, "x"},
                    {6, "202", Value(), "Menü €", 2, 1234.5, 9, 12.0, "", 2, 0, Value(), 0, 7.0, 6, Value()}}});
    old.push_back({"TBL_KUNDEN",
                   {{"ID", Long},
                    {"KNummer", Text},
                    {"KFirma", Text},
                    {"KName", Text},
                    {"KSTRASSE", Text},
                    {"KPLZ", Text},
                    {"KORT", Text},
                    {"KKARTE", Text},
                    {"KRabatt", Double},
                    {"KCOMMENT", Memo},
                    {"KDATUM", Date},
                    {"KGEBURTSTAG", Date},
                    {"oKID", Long}},
                   {{1, "K1", "Herr", "Meier", "Weg 1", "12345", "Ort", "", 5.0, "Zeile 1\r\nZeile 2",
                     QDateTime(QDate(2020, 5, 1), QTime(0, 0)), Value(), 1},
                    {2, "", "", "ohne Nummer", "", "", "", "", 0.0, "", Value(), Value(), 2}}});
    old.push_back({"tbl_beilage",
                   {{"ID", Long}, {"Beilage", Text}, {"SortID", Long}, {"bOrID", Long}},
                   {{1, "Reis", 1, 0}, {2, "Pommes", 2, 1}}});
    old.push_back({"tbl_zutaten",
                   {{"ID", Long},
                    {"Zutaten", Text},
                    {"Preis1", Currency},
                    {"Preis2", Currency},
                    {"Preis3", Currency},
                    {"Preis4", Currency},
                    {"ArtikelMode", Long},
                    {"zOrID", Long}},
                   {{1, "Käse", 1.5, Value(), 0.0, 0.0, 1, 1}}});

    JetTable staff{"TBL_PERSONAL",
                   {{"PersonalID", Long},
                    {"Login", Text},
                    {"PASSWORD", Text},
                    {"Username", Text},
                    {"Status", Long},
                    {"aktiv", Long},
                    {"tischColor", Text},
                    {"tischFree", Long}},
                   {}};
    if (laterRelease)
        staff.columns.push_back({"tischFreeView", Long});
    const int settings = laterRelease ? 13 : 11;
    for (int i = 1; i <= settings; ++i)
        staff.columns.push_back({QString("UserSetting%1").arg(i), Long});
    for (const auto& [id, name, password, active] :
         {std::tuple{1, "Chef", "1111", 1}, std::tuple{2, "Alt", "2222", 0}, std::tuple{3, "Anna", "4711", 1},
          std::tuple{4, "Ben", "4711", 1}, std::tuple{5, "Cem", "3859", 1}}) {
        Values row{id, name, password, name, 0, active, "255", 1};
        if (laterRelease)
            row.push_back(1);
        for (int i = 1; i <= settings; ++i)
            row.push_back(i == 4 || (i == 7 && id == 1) ? 1 : 0); // the owner may open the office
        staff.rows.push_back(row);
    }
    old.push_back(staff);

    old.push_back({"TBL_TISCH_SETTINGS",
                   {{"tID", Long}, {"t_Nr", Long}, {"t_name", Text}, {"t_color", Text}},
                   {{1, 12, "Fenster", "255"}}});
    old.push_back(
        {"TBL_HAPPYHOUR",
         {{"ID", Long}, {"CatID", Long}, {"Wochentag", Long}, {"Zeitvon", Date}, {"Zeitbis", Date}, {"Rabatt", Double}},
         {{1, 1, 5, timeOfDay(17, 0), timeOfDay(19, 30), 20}}});
    if (laterRelease) {
        old.push_back({"TBL_TISCH_EBENE",
                       {{"E_ID", Long},
                        {"E_NAME", Text},
                        {"E_FARBE", Text},
                        {"E_BILD", Text},
                        {"E_SORT", Long},
                        {"E_MODE", Long},
                        {"E_TAXMODE", Long},
                        {"E_TEXT", Memo},
                        {"E_PERSONAL", Text},
                        {"E_BILDMODE", Long},
                        {"E_WIDTH", Double},
                        {"E_HEIGHT", Double},
                        {"E_OID", Long},
                        {"E_AKTIV", Long}},
                       {{4, "Terrasse", "255", "", 1, 0, 0, "", "3, 2, 1", 0, 9000.0, 6000.0, 8, 1}}});
        old.push_back({"TBL_EBENE_DETAILS",
                       {{"ED_ID", Long},
                        {"E_ID", Long},
                        {"ED_TEXT", Text},
                        {"ED_NAME", Text},
                        {"ED_FARBE", Text},
                        {"ED_OID", Long}},
                       {{1, 8, "1;2;3;4", "T1", "255", 12}}});
    }
    return old;
}

JetTable& oldTable(std::vector<JetTable>& tables, const QString& name)
{
    for (JetTable& table : tables) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    }
    throw Failure("no table " + name);
}

void renameOldColumn(std::vector<JetTable>& tables, const QString& table, const QString& from, const QString& to)
{
    for (JetColumn& column : oldTable(tables, table).columns) {
        if (column.name == from)
            column.name = to;
    }
}

} // namespace morvel
