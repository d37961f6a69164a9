#include "simulation/restaurant.h"

#include "core/db/database.h"

namespace morvel::simulation {
namespace {

Dish readDish(const Row& row)
{
    const Cents price = qRound64(row["Price"].number() * 100);
    const Cents fixedOffer = qRound64(row["PriceHH"].number() * 100);
    const qint64 percentOff = row["Rabatt"].integer();
    const Cents offer = fixedOffer > 0 ? fixedOffer : divided(price * (100 - percentOff), 100);
    return {.plu = row["PLU"].text(),
            .name = row["ProdName"].text(),
            .category = row["Catname"].text(),
            .drink = row["Mode"].integer() == 2,
            .price = price,
            .eatIn = Vat(row["ProdTaxID2"].integer()),
            .takeAway = Vat(row["ProdTaxID"].integer()),
            .asksForSideDish = row["Beilage"].flag(),
            .happyHourPrice = percentOff > 0 ? offer : 0};
}

Topping readTopping(const Row& row)
{
    const auto cents = [&](const char* column) { return row[column].text().remove(u',').toLongLong(); };
    return {row["Zutaten"].text(), row["ArtikelMode"].integer() == 2, cents("Preis1"), cents("Preis2")};
}

DiningTable readTable(const Row& row)
{
    return {int(row["ED_OID"].integer()), row["ED_NAME"].text(), row["E_NAME"].text()};
}

Regular readRegular(const Row& row)
{
    return {row["KKARTE"].text(), int(row["KRabatt"].integer())};
}

} // namespace

Restaurant::Restaurant(Database& db)
    : menu(db.list("SELECT a.PLU, a.ProdName, a.Price, a.PriceHH, a.ProdTaxID, a.ProdTaxID2, a.Beilage, c.Catname, "
                   "c.Mode, h.Rabatt FROM tbl_artikel a JOIN tbl_kategorien c ON c.ID = a.CatID "
                   "LEFT JOIN tbl_happyhour h ON h.CatID = a.CatID AND h.Wochentag = 1 ORDER BY a.ID",
                   {}, readDish)),
      toppings(db.list("SELECT * FROM tbl_zutaten ORDER BY ID", {}, readTopping)),
      tables(db.list("SELECT t.ED_OID, t.ED_NAME, l.E_NAME FROM TBL_EBENE_DETAILS t "
                     "JOIN TBL_TISCH_EBENE l ON l.E_ID = t.E_ID ORDER BY t.ED_ID",
                     {}, readTable)),
      regulars(db.list("SELECT * FROM TBL_KUNDEN ORDER BY ID", {}, readRegular))
{
}

} // namespace morvel::simulation
