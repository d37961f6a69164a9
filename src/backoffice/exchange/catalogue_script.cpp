#include "backoffice/exchange/catalogue_script.h"

#include "backoffice/exchange/statement_file.h"
#include "backoffice/exchange/statement_writer.h"
#include "core/db/database.h"
#include "core/services.h"

namespace morvel {

namespace {

QString values(const QStringList& parts)
{
    return "VALUES (" + parts.join(", ") + ")";
}

QString whole(const Value& value)
{
    return QString::number(value.integer());
}

} // namespace

QStringList stableNumberFixUps(const QString& table, const QString& column)
{
    const QString self = table + "1";
    const QString head = "UPDATE " + table + " INNER JOIN " + table + " AS " + self + " ON " + table +
                         ".[ID] = " + self + ".[ID] SET " + table + "." + column + " = " + self + ".[ID] WHERE " +
                         table + "." + column;
    return {head + " IS NULL", head + " = 0"};
}

QStringList catalogueStatements(Database& db)
{
    QStringList statements;
    db.forEach("SELECT * FROM tbl_kategorien ORDER BY ID", {}, [&](const Row& row) {
        const QString id = whole(row["ID"]);
        if (row["Catname"].isNull())
            statements << "UPDATE tbl_kategorien SET Catname = NULL, Catcolor = '' WHERE ID = " + id;
        else
            statements << "UPDATE tbl_kategorien SET Catname = " + SQLTextNoQuotes(row["Catname"].text()) +
                              ", Catcolor = " + SQLTextNoQuotes(row["Catcolor"].text()) + " WHERE ID = " + id;
    });

    statements << "DELETE FROM TBL_ARTIKEL";
    db.forEach("SELECT * FROM tbl_artikel ORDER BY oID, ID", {}, [&](const Row& row) {
        statements << "INSERT INTO tbl_artikel (PLU, PriceHH, ProdName, CatID, Price, ProdTaxID, ProdTax, ProdColor, "
                      "SortID, Beilage, bestand, TaxMode, ProdTax2, ProdTaxID2, oID, aktiv_update, Checkprotocol) " +
                          values({SQLTextNoQuotes(row["PLU"].text()), SQLNumber(row["PriceHH"]),
                                  SQLTextNoQuotes(row["ProdName"].text()), whole(row["CatID"]), SQLNumber(row["Price"]),
                                  SQLNumber(row["ProdTaxID"]), SQLNumber(row["ProdTax"]),
                                  SQLTextNoQuotes(row["ProdColor"].text()), SQLNumber(row["SortID"]),
                                  SQLNumber(row["Beilage"]), SQLNumber(row["bestand"]), SQLNumber(row["TaxMode"]),
                                  SQLNumber(row["ProdTax2"]), SQLNumber(row["ProdTaxID2"]), SQLNumber(row["oID"]), "1",
                                  SQLTextNoQuotes(row["Checkprotocol"].text())});
    });

    statements << "DELETE FROM TBL_BEILAGE";
    db.forEach("SELECT * FROM tbl_beilage ORDER BY ID", {}, [&](const Row& row) {
        statements << "INSERT INTO tbl_beilage (Beilage, SortID, Checkprotocol, bOrID) " +
                          values({SQLTextNoQuotes(row["Beilage"].text()), whole(row["SortID"]),
                                  SQLTextNoQuotes(row["Checkprotocol"].text()), SQLNumber(row["bOrID"])});
    });
    statements << stableNumberFixUps("tbl_beilage", "bOrID");

    statements << "DELETE FROM TBL_ZUTATEN";
    db.forEach("SELECT * FROM tbl_zutaten ORDER BY ID", {}, [&](const Row& row) {
        statements << "INSERT INTO tbl_zutaten (Zutaten, Preis1, Preis2, Preis3, Preis4, ArtikelMode, Checkprotocol, "
                      "zOrID) " +
                          values({SQLTextNoQuotes(row["Zutaten"].text()), SQLNumber(row["Preis1"]),
                                  SQLNumber(row["Preis2"]), SQLNumber(row["Preis3"]), SQLNumber(row["Preis4"]),
                                  whole(row["ArtikelMode"]), SQLTextNoQuotes(row["Checkprotocol"].text()),
                                  SQLNumber(row["zOrID"])});
    });
    statements << stableNumberFixUps("tbl_zutaten", "zOrID");
    return statements;
}

void exportCatalogueSql(Database& db, const QString& path)
{
    writeStatementFile(path, catalogueStatements(db));
}

void RunSQLFile(const Services& services, const QString& path)
{
    RunStatementFile(services, path, StatementScope::Catalogue);
    WriteAuswertung(services, "Update Artikel, Warengruppen von SQL-Datei");
}

} // namespace morvel
