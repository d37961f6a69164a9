#include "backoffice/catalogue/article_input.h"
#include "backoffice/exchange/catalogue_script.h"
#include "backoffice/exchange/statement_file.h"
#include "backoffice/exchange/statement_writer.h"
#include "core/amounts.h"
#include "core/audit_log.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/password.h"
#include "core/records/ingredients.h"
#include "core/records/side_dishes.h"
#include "core/records/staff.h"
#include "support/core/core_rig.h"
#include "support/core/rows_as_text.h"

#include <QLocale>

namespace morvel {
namespace {

using testing::HasSubstr;

TEST(StatementValues, AreWrittenInTheFilesOwnForms)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // no number may pass through the locale
    const struct {
        QString written;
        QString expected;
    } cases[] = {
        {SQLTextNoQuotes("Bauer's Brot"), "'Bauers Brot'"},
        {SQLTextNoQuotes("erste Zeile\r\nzweite\ndritte"), "'erste Zeile zweite dritte'"},
        {SQLTextNoQuotes(""), "''"},
        {SQLNumber(2.5), "2.5"},
        {SQLNumber(1234.5), "1234.5"},
        {SQLNumber(0.1 + 0.2), "0.3"},
        {SQLNumber(Value()), "0"},
        {SQLNumber(Value("1,50")), "1.5"}, // an ingredient's price as stored
        {SQLNumber(Value("keine")), "0"},
        {SQLNumber(qint64(42)), "42"},
        {SQLDate(QDateTime(QDate(2026, 3, 1), QTime(7, 5, 9))), "cdate('01.03.2026 07:05:09')"},
        {SQLDate(QDateTime()), "NULL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
    QLocale::setDefault(before);
}

TEST(StatementValues, FileHasCrLfAfterEachStatementAndOneMore)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out.sql");
    writeStatementFile(path, {"DELETE FROM TBL_BEILAGE", "DELETE FROM TBL_ZUTATEN 'ä'"});
    EXPECT_EQ(readFile(path), QByteArray("DELETE FROM TBL_BEILAGE\r\nDELETE FROM TBL_ZUTATEN '\xe4'\r\n\r\n"));
}

class StatementFile : public EngineTest<CoreRig> {
protected:
    QString write(const QString& text)
    {
        const QString path = home.filePath("file.sql");
        replaceFile(path, toAnsi(text));
        return path;
    }

    /// Runs the text and gives the message of its failure; "" when it ran.
    QString failureOf(const QString& text, StatementScope scope = StatementScope::Catalogue)
    {
        try {
            RunStatementFile(services, write(text), scope);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }

    QStringList query(const QString& sql) { return rowsAsText(db, sql); }
};
ON_BOTH_ENGINES(StatementFile);

TEST_P(StatementFile, CarriesTheWholeCatalogueToAnotherInstallation)
{
    loadSample();
    db.execute("UPDATE tbl_artikel SET Price = 1234.5, ProdName = 'Bauer''s Brot' WHERE oID = 3");
    insertIngredient(services, {.name = "Käse", .prices = {1.5, std::nullopt, 2, 0}});
    appendSideDish(services, "Pommes");
    appendSideDish(services, "Reis");
    const QString path = home.filePath("SQL_exportdaten.sql");
    exportCatalogueSql(db, path);

    CoreRig fresh(GetParam());
    RunSQLFile(fresh.services, path);

    const QString categories = "SELECT ID, Catname, Catcolor, Mode FROM tbl_kategorien ORDER BY ID";
    const QString articles = "SELECT oID, PLU, ProdName, CatID, Price, PriceHH, ProdTaxID, ProdTax, ProdTaxID2, "
                             "ProdTax2, SortID, Beilage, bestand FROM tbl_artikel ORDER BY oID";
    const QString dishes = "SELECT bOrID, Beilage, SortID FROM tbl_beilage ORDER BY bOrID";
    const QString ingredients = "SELECT zOrID, Zutaten, Preis1, Preis2, Preis3, Preis4 FROM tbl_zutaten ORDER BY zOrID";
    QStringList expectedArticles = query(articles);
    expectedArticles.replaceInStrings("Bauer's Brot", "Bauers Brot");
    EXPECT_EQ(rowsAsText(fresh.db, categories), query(categories));
    EXPECT_EQ(rowsAsText(fresh.db, articles), expectedArticles);
    EXPECT_EQ(rowsAsText(fresh.db, dishes), query(dishes));
    // A price never set travels as 0, as the file's number form has no "none".
    const QStringList carried = rowsAsText(fresh.db, ingredients);
    EXPECT_EQ(carried.size(), query(ingredients).size());
    EXPECT_EQ(carried.last(), query(ingredients).last().replace("||", "|0,00|"));
    EXPECT_EQ(fresh.services.audit.actions().last(), "Update Artikel, Warengruppen von SQL-Datei");

    // Check values are made anew with the new installation's key, from what is stored.
    const Row brot = *fresh.db.row("SELECT ProdName, Price, Checkprotocol FROM tbl_artikel WHERE oID = 3");
    EXPECT_EQ(brot["Checkprotocol"].text(),
              fresh.services.cipher.checkValue("Bauers Brot" + formatAmount(1234.5), CipherKey::MasterData));
}

TEST_P(StatementFile, AcceptsItsFormsInAnyCaseWithBracketsBlanksAndSemicolons)
{
    const QString text =
        " \r\n"
        "  delete * from [tbl_artikel] ;  \n"
        "insert into TBL_ARTIKEL ([ID], [ProdName], price, ProdTax, oID) values (7, 'Tee', 2.5, 7, 0);\r\n"
        "\r\n"
        "UPDATE TBL_ARTIKEL SET ProdTaxID = 2 WHERE ProdTax = 7\r\n"
        "UPDATE tbl_artikel INNER JOIN tbl_artikel AS tbl_artikel1 ON tbl_artikel.[ID] = "
        "tbl_artikel1.[ID] SET tbl_artikel.oID = tbl_artikel1.[ID] WHERE tbl_artikel.oID = 0\r\n";
    EXPECT_EQ(failureOf(text), "");
    EXPECT_EQ(query("SELECT ID, oID, ProdName, Price, ProdTaxID FROM tbl_artikel"), QStringList({"7|7|Tee|2.5|2"}));
    // The next key lies above the file's own.
    EXPECT_GT(db.insert("tbl_artikel", {{"ProdName", "Kaffee"}}), 7);
}

TEST_P(StatementFile, GivesRowsWithoutANumberOneThatNoOtherRowHolds)
{
    const QString text =
        "DELETE FROM TBL_BEILAGE\r\n"
        "INSERT INTO tbl_beilage (Beilage, SortID, Checkprotocol, bOrID) VALUES ('Reis', 1, '', 0)\r\n"
        "INSERT INTO tbl_beilage (Beilage, SortID, Checkprotocol, bOrID) VALUES ('Pommes', 2, '', 1)\r\n"
        "UPDATE tbl_beilage INNER JOIN tbl_beilage AS tbl_beilage1 ON tbl_beilage.[ID] = "
        "tbl_beilage1.[ID] SET tbl_beilage.bOrID = tbl_beilage1.[ID] WHERE tbl_beilage.bOrID = 0\r\n";
    EXPECT_EQ(failureOf(text), "");
    EXPECT_EQ(query("SELECT Beilage, bOrID FROM tbl_beilage ORDER BY Beilage"), QStringList({"Pommes|1", "Reis|2"}));
}

TEST_P(StatementFile, RefusesAnyOtherLineAndChangesNothing)
{
    loadSample();
    const QStringList before = query("SELECT oID, ProdName, Price FROM tbl_artikel ORDER BY oID");
    const QString first = "DELETE FROM TBL_ARTIKEL\r\n"
                          "INSERT INTO tbl_artikel (ProdName, Price) VALUES ('Tee', 2.5)\r\n";
    const struct {
        QString line;
        QString says;
    } cases[] = {
        {"DROP TABLE tbl_journal", "keine Tabelle neu angelegt"},
        {"UPDATE tbl_bons SET BonNr = 1 WHERE ID = 1", "tbl_bons darf diese Datei nicht"},
        {"DELETE FROM tbl_personal", "tbl_personal darf diese Datei nicht"}, // only the takeover's
        {"SELECT * FROM tbl_artikel", "keine der erlaubten"},
        {"DELETE FROM tbl_artikel; DROP TABLE tbl_bons", "unerwartet: \";\""},
        {"DELETE FROM tbl_artikel WHERE 1 = 1", "unerwartet: \"WHERE\""},
        {"INSERT INTO tbl_artikel (PLU, Geheim) VALUES ('1', 2)", "keine Spalte Geheim"},
        {"INSERT INTO tbl_artikel (PLU, Price) VALUES ('1')", "2 Spalten, aber 1 Werte"},
        {"INSERT INTO tbl_artikel (Price) VALUES ('zwei')", "keine Zahl für die Spalte price"},
        {"INSERT INTO tbl_artikel (SortID) VALUES (1.5)", "keine ganze Zahl"},
        {"INSERT INTO tbl_artikel (ProdName) VALUES ('Brot)", "Text ist nicht geschlossen"},
        {"UPDATE tbl_artikel SET ID = 1 WHERE oID = 2", "Schlüssel"},
        {"UPDATE tbl_artikel SET Price = 0 WHERE Price = 1 OR 1 = 1", "unerwartet: \"OR\""},
        {"UPDATE tbl_artikel INNER JOIN tbl_bons AS b ON tbl_artikel.[ID] = b.[ID] SET tbl_artikel.oID = b.[ID] "
         "WHERE tbl_artikel.oID = 0",
         "tbl_bons darf"},
        // a statement that parses but fails when it runs: the key is taken
        {"INSERT INTO tbl_artikel ([ID], ProdName) VALUES (1, 'a')\r\nINSERT INTO tbl_artikel ([ID], ProdName) "
         "VALUES (1, 'b')",
         "Zeile 4 der Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QString message = failureOf(first + c.line + "\r\n");
        EXPECT_THAT(message.toStdString(), HasSubstr(c.says.toStdString()));
        EXPECT_THAT(message.toStdString(), HasSubstr("Zeile "));
        EXPECT_EQ(query("SELECT oID, ProdName, Price FROM tbl_artikel ORDER BY oID"), before);
    }
    EXPECT_EQ(failureOf(first + "UPDATE tbl_artikel SET Price = 'x' WHERE oID = 1\r\n"),
              "Zeile 3 der Datei: keine Zahl für die Spalte price.");
    // a file without a statement imports nothing, and says so
    EXPECT_THAT(failureOf("\r\n  \r\n").toStdString(), HasSubstr("enthält keine Anweisung"));
}

TEST_P(StatementFile, KeepsArticlesThatShareTheirNumberOrHaveNone)
{
    const QString text =
        "DELETE FROM TBL_ARTIKEL\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, ProdTax, CatID, oID) VALUES ('1', 'Tee', 2.5, "
        "7, 1, 5)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, ProdTax, CatID, oID) VALUES ('2', 'Bier', 3.9, "
        "19, 2, 5)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, ProdTax, CatID, oID) VALUES ('3', 'Wein', 4.5, "
        "19, 3, NULL)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, ProdTax, CatID) VALUES ('4', 'Saft', 2, 7, 4)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, ProdTax, CatID, oID) VALUES ('5', 'Cola', 2.2, "
        "19, 5, 0)\r\n";
    for (const StatementScope scope : {StatementScope::Catalogue, StatementScope::Takeover}) {
        EXPECT_EQ(failureOf(text, scope), "");
        EXPECT_EQ(
            query("SELECT PLU, ProdName, Price, ProdTax, CatID FROM tbl_artikel ORDER BY PLU"),
            QStringList({"1|Tee|2.5|7|1", "2|Bier|3.9|19|2", "3|Wein|4.5|19|3", "4|Saft|2|7|4", "5|Cola|2.2|19|5"}));
        for (const Row& row : db.rows("SELECT ProdName, Price, Checkprotocol FROM tbl_artikel"))
            EXPECT_EQ(row.at(2).text(), services.cipher.checkValue(row.at(0).text() + formatAmount(row.at(1).number()),
                                                                   CipherKey::MasterData));
    }
}

TEST_P(StatementFile, GivesEachArticleANumberOfItsOwnSoThatAChangeOfOneLeavesTheOthers)
{
    // The first of two that share a number keeps it; the other, and each without one, get one that nobody holds.
    const QString text =
        "DELETE FROM TBL_ARTIKEL\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, CatID, oID) VALUES ('1', 'Tee', 2.5, 1, 5)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, CatID, oID) VALUES ('2', 'Bier', 3.9, 1, 5)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, CatID, oID) VALUES ('3', 'Wein', 4.5, 1, NULL)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, CatID, oID) VALUES ('4', 'Saft', 2, 1, 0)\r\n"
        "INSERT INTO tbl_artikel (PLU, ProdName, Price, CatID, oID) VALUES ('5', 'Cola', 2.2, 1, 0)\r\n";
    for (const StatementScope scope : {StatementScope::Catalogue, StatementScope::Takeover}) {
        ASSERT_EQ(failureOf(text, scope), "");
        EXPECT_EQ(query("SELECT COUNT(DISTINCT oID) FROM tbl_artikel WHERE oID > 0"), QStringList({"5"}));
        EXPECT_EQ(query("SELECT oID FROM tbl_artikel WHERE PLU = '1'"), QStringList({"5"}));
        const auto numberOf = [&](const char* plu) {
            return db.value("SELECT oID FROM tbl_artikel WHERE PLU = ?", {plu}).integer();
        };
        for (const char* plu : {"2", "4"})
            EXPECT_EQ(changeArticle(services, numberOf(plu), {.name = "neu", .plu = plu, .price = "1"}),
                      ArticleProblems());
        EXPECT_EQ(query("SELECT PLU, ProdName FROM tbl_artikel ORDER BY PLU"),
                  QStringList({"1|Tee", "2|neu", "3|Wein", "4|neu", "5|Cola"}));
    }
}

TEST_P(StatementFile, SealsIngredientsWithoutTouchingTheirPrices)
{
    // Prices are text: the file may bring some that read as no amount, which stay, and a row of no printer group.
    const QString text = "DELETE FROM tbl_zutaten\r\n"
                         "INSERT INTO tbl_zutaten (Zutaten, Preis1, Preis2, Preis3, ArtikelMode, zOrID) VALUES "
                         "('Käse', 'gratis', '1,555', '2.5', 1, 1)\r\n"
                         "INSERT INTO tbl_zutaten (Zutaten, Preis1, ArtikelMode, zOrID) VALUES ('Salz', '0,10', 0, "
                         "2)\r\n";
    EXPECT_EQ(failureOf(text), "");
    EXPECT_EQ(query("SELECT Zutaten, Preis1, Preis2, Preis3, Preis4 FROM tbl_zutaten ORDER BY zOrID"),
              QStringList({"Käse|gratis|1,56|2,50|", "Salz|0,10|||"}));
    for (const Row& row : db.rows("SELECT Zutaten, Checkprotocol FROM tbl_zutaten"))
        EXPECT_EQ(row.at(1).text(), services.cipher.checkValue(row.at(0).text(), CipherKey::MasterData));
}

TEST_P(StatementFile, NeverStoresAChangedPasswordInClear)
{
    loadSample();
    EXPECT_EQ(failureOf("UPDATE TBL_PERSONAL SET Password = '4711' WHERE PersonalID = 2\r\n", StatementScope::Takeover),
              "");
    EXPECT_TRUE(isPasswordHash(db.value("SELECT Password FROM tbl_personal WHERE PersonalID = 2").text()));
    EXPECT_EQ(findOperatorByPassword(services, "4711").value_or(Operator{}).id, 2);
}

TEST_P(StatementFile, RefusesAFileThatLeavesNobodyWhoMayOpenTheOffice)
{
    loadSample();
    const QStringList before = query("SELECT PersonalID, Login, aktiv, UserSetting7 FROM tbl_personal ORDER BY 1");
    const QString onlyTraining = "INSERT INTO TBL_PERSONAL (Login, UserName, aktiv, TrainingMode, UserSetting7) VALUES "
                                 "('Training', 'Training', 1, 1, 1)\r\n";
    const QString cases[] = {
        "DELETE FROM tbl_personal\r\n",
        "DELETE FROM tbl_personal\r\n" + onlyTraining,
        "UPDATE tbl_personal SET UserSetting7 = 0 WHERE aktiv = 1\r\n",
        "DELETE FROM tbl_personal\r\nINSERT INTO TBL_PERSONAL (Login, UserName, aktiv, UserSetting7) VALUES ('Eva', "
        "'Eva', 0, 1)\r\n",
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THAT(failureOf(text, StatementScope::Takeover).toStdString(), HasSubstr("kein aktiver Bediener"));
        EXPECT_EQ(query("SELECT PersonalID, Login, aktiv, UserSetting7 FROM tbl_personal ORDER BY 1"), before);
    }
    EXPECT_EQ(failureOf("DELETE FROM tbl_personal\r\n" + onlyTraining +
                            "INSERT INTO TBL_PERSONAL (Login, UserName, aktiv, UserSetting7) VALUES ('Eva', 'Eva', 1, "
                            "1)\r\n",
                        StatementScope::Takeover),
              "");
}

TEST_P(StatementFile, TakeoverRecreatesATableWhoseKeysStartAgain)
{
    loadSample();
    const QString text = "DROP TABLE TBL_KATEGORIEN\r\n"
                         "CREATE TABLE TBL_KATEGORIEN ([ID] autoincrement, Catname VARCHAR(36), Catcolor VARCHAR(50), "
                         "[Index] int, [Mode] int, Checkprotocol VARCHAR(250))\r\n"
                         "INSERT INTO TBL_KATEGORIEN (Catname, Catcolor, [Index], [Mode], Checkprotocol) VALUES "
                         "('Suppen', '255', 1, 1, 'alt')\r\n";
    EXPECT_THAT(failureOf(text).toStdString(), HasSubstr("keine Tabelle neu angelegt"));
    EXPECT_EQ(failureOf(text, StatementScope::Takeover), "");
    EXPECT_EQ(query("SELECT ID, Catname, Catcolor, \"index\", Mode FROM tbl_kategorien"),
              QStringList({"1|Suppen|255|1|1"}));
    EXPECT_THAT(failureOf("DROP TABLE TBL_KATEGORIEN\r\n", StatementScope::Takeover).toStdString(),
                HasSubstr("CREATE TABLE fehlt"));
}

TEST_P(StatementFile, ATakeoverFileNeverStoresAPasswordInClear)
{
    loadSample();
    EXPECT_EQ(
        failureOf("INSERT INTO TBL_PERSONAL (Login, Password, UserName, aktiv) VALUES ('Eva', '9876', 'Eva', 1)\r\n"
                  "INSERT INTO TBL_TISCH_SETTINGS (t_Nr, t_name, t_color) VALUES (77, 'Ecke', '')\r\n",
                  StatementScope::Takeover),
        "");
    const Row eva = *db.row("SELECT Password, Checkprotocol FROM tbl_personal WHERE Login = 'Eva'");
    EXPECT_TRUE(isPasswordHash(eva.at(0).text()));
    EXPECT_EQ(eva.at(1).text(), services.cipher.checkValue("Eva", CipherKey::Staff));
    EXPECT_EQ(findOperatorByPassword(services, "9876").value_or(Operator{}).login, "Eva");
    // an empty text in a number column takes the column's default
    EXPECT_EQ(query("SELECT t_color FROM tbl_tisch_settings WHERE t_Nr = 77"), QStringList({"0"}));
}

} // namespace
} // namespace morvel
