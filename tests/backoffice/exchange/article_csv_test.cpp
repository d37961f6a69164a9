#include "backoffice/exchange/article_csv.h"
#include "core/audit_log.h"
#include "core/csv.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/articles.h"
#include "support/core/core_rig.h"
#include "support/core/rows_as_text.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(CsvPreview, ShowsTheFieldsBeforeTheLastSemicolonUpToTheFirstLinesCount)
{
    const struct {
        QByteArray file;
        int columns;
        int lines;
        std::vector<QStringList> rows;
    } cases[] = {
        // a first line of 7 fields shows six columns; 4 fields fill three; 9 lose their 7th and 8th
        {"1;2;3;4;5;6;7\r\na;b;c;d\r\n1;2;3;4;5;6;7;8;9\r\n",
         6,
         3,
         {{"1", "2", "3", "4", "5", "6"}, {"a", "b", "c"}, {"1", "2", "3", "4", "5", "6"}}},
        // the field after the last ";" is never read
        {"a;b;c\r\na;b;c;", 2, 1, {{"a", "b"}, {"a", "b"}}},
        // an empty line and one without ";" give no row; LF alone ends a line too
        {"PLU;Name;\r\n\r\nohne Trenner\n7;Tee;\r\n", 2, 4, {{"PLU", "Name"}, {"7", "Tee"}}},
        // blanks at both ends of the file go; a UTF-8 mark is dropped; an ANSI umlaut is read
        {"\xef\xbb\xbf  K\xc3\xa4se;1,50;  ", 2, 0, {{"Käse", "1,50"}}},
        {"K\xe4se;1,50;\r\n", 2, 1, {{"Käse", "1,50"}}},
        // a first line without ";" gives no columns and lists nothing
        {"\xd0\xcf\x11\xe0\r\nx;y\r\n", 0, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const CsvPreview preview = csvPreviewOf(c.file);
        EXPECT_EQ(preview.columns, c.columns);
        EXPECT_EQ(preview.lines, c.lines);
        EXPECT_EQ(preview.rows, c.rows);
    }
}

TEST(CsvPreview, RefusesAFileThatIsNoSemicolonText)
{
    QTemporaryDir folder;
    const QString sheet = folder.filePath("Artikel.xls");
    replaceFile(sheet, QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\x00\x00\x3b", 11));
    const QString noSemicolon = folder.filePath("Liste.csv");
    replaceFile(noSemicolon, "PLU,Name\r\n7;Tee;\r\n");
    const auto messageOf = [](const QString& path) {
        try {
            ReadCSVPreview(path);
        } catch (const Failure& failure) {
            return failure.message().toStdString();
        }
        return std::string();
    };
    EXPECT_THAT(messageOf(sheet), HasSubstr("ist keine Textdatei"));
    EXPECT_THAT(messageOf(noSemicolon), HasSubstr("erste Zeile enthält kein \";\""));
    EXPECT_THAT(messageOf(folder.filePath("fehlt.csv")), HasSubstr("kann nicht gelesen werden"));
    const QString endless = folder.filePath("Endlos.csv");
    replaceFile(endless, "PLU;Name;\r\n" + QByteArray(20'000, ';'));
    EXPECT_THAT(messageOf(endless), HasSubstr("wird nicht gelesen: Zeile 2 der Datei ist länger als 10000 Zeichen."));
}

TEST(CsvMapping, TakesTheChosenFieldsAndLeavesTheHeaderOut)
{
    const CsvPreview preview = csvPreviewOf("PLU;Name;Preis;\r\n7;Tee;2,50;\r\n8;Kaffee;;\r\n");
    EXPECT_EQ(defaultField(ImportField::Price, preview.columns), 3);
    EXPECT_EQ(defaultField(ImportField::HappyHourPrice, preview.columns), 0);

    CsvMapping mapping;
    for (const ImportField field :
         {ImportField::Plu, ImportField::Name, ImportField::Price, ImportField::HappyHourPrice, ImportField::Rate})
        mapping.fields[std::size_t(field)] = defaultField(field, preview.columns);
    std::vector<ImportRow> rows = mappedRows(preview, mapping);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].plu, "7");
    EXPECT_EQ(rows[0].name, "Tee");
    EXPECT_EQ(rows[0].price, "2,50");
    EXPECT_EQ(rows[0].happyHourPrice, "");
    EXPECT_EQ(rows[1].price, "");

    mapping.skipHeader = false;
    mapping.fields = {0, 3, 2, 0, 0}; // " ---- " for the PLU, name and price swapped
    rows = mappedRows(preview, mapping);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Preis");
    EXPECT_EQ(rows[1].plu, "");
    EXPECT_EQ(rows[1].price, "Tee");
}

class ArticleCsv : public EngineTest<CoreRig> {
protected:
    QStringList query(const QString& sql) { return rowsAsText(db, sql); }
    QStringList articlesOf(Id category)
    {
        return query(QString("SELECT SortID, PLU, ProdName, Price, PriceHH, ProdTax, ProdTaxID, ProdTax2, ProdTaxID2 "
                             "FROM tbl_artikel WHERE CatID = %1 ORDER BY SortID, ID")
                         .arg(category));
    }
    QString failureOf(const std::vector<ImportRow>& rows, const ImportVat& vat = {})
    {
        try {
            saveImportedArticles(services, rows, 1, vat);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }
};
ON_BOTH_ENGINES(ArticleCsv);

TEST_P(ArticleCsv, StoresRowsAtTheEndOfTheCategoryWithTheirRecords)
{
    for (int i = 0; i < 5; ++i)
        insertArticle(services, {.name = "alt", .categoryId = 1, .position = i + 1});
    const qsizetype auditBefore = services.audit.actions().size();
    const int stored = saveImportedArticles(services,
                                            {{"7", "Tee", "2.50", "", "7"},
                                             {"8", "", "1", "", "7"}, // no name: nothing
                                             {"9", "Menü", "1.234,50", "1.000,00", "19"},
                                             {"", "Wasser", "", "0,5", "5,5"},
                                             {"99", "Pfand zurück", "-0,15", "", "19"}},
                                            1, {});
    EXPECT_EQ(stored, 4);
    EXPECT_EQ(articlesOf(1).mid(5),
              QStringList({"6|7|Tee|2.5|0|7|0|7|0", "7|9|Menü|1234.5|1000|19|0|19|0", "8||Wasser|0|0.5|5.5|0|5.5|0",
                           "9|99|Pfand zurück|-0.15|0|19|0|19|0"}));
    // every new article has its own stable number and its check value
    EXPECT_EQ(query("SELECT COUNT(*) FROM tbl_artikel WHERE oID = ID"), QStringList({"9"}));
    const Row menu = *db.row("SELECT Checkprotocol FROM tbl_artikel WHERE PLU = '9'");
    EXPECT_EQ(menu.at(0).text(), services.cipher.checkValue("Menü" + QString("1.234,50"), CipherKey::MasterData));
    EXPECT_THAT(services.audit.actions().mid(auditBefore),
                ElementsAre("Import Artikel: Tee | PLU: 7 | Preis: 2,5",
                            "Import Artikel: Menü | PLU: 9 | Preis: 1234,5",
                            "Import Artikel: Wasser | PLU:  | Preis: 0",
                            "Import Artikel: Pfand zurück | PLU: 99 | Preis: -0,15"));
    EXPECT_EQ(query("SELECT P_AKTION, P_DESCR, PN_NAME, PA_NAME, PN_PRICE, PA_PRICE FROM TBL_PPROTOKOLL "
                    "WHERE P_DESCR = 'Import' ORDER BY ID"),
              QStringList({"neuer Artikel|Import|Tee||2,5|0", "neuer Artikel|Import|Menü||1234,5|0",
                           "neuer Artikel|Import|Wasser||0|0", "neuer Artikel|Import|Pfand zurück||-0,15|0"}));
}

TEST_P(ArticleCsv, TakesOneChosenRateForAll)
{
    saveImportedArticles(services, {{"7", "Tee", "2", "", "irgendwas"}}, 1, {.fromFile = false, .chosen = Vat{2, 7}});
    saveImportedArticles(services, {{"8", "Saft", "2", "", ""}}, 1, {.fromFile = false});
    EXPECT_EQ(articlesOf(1), QStringList({"1|7|Tee|2|0|7|2|7|2", "2|8|Saft|2|0|0|0|0|0"}));
}

TEST_P(ArticleCsv, RefusesTheWholeSaveForARowThatCannotBeRead)
{
    const struct {
        ImportRow bad;
        ImportVat vat;
    } cases[] = {
        {{"1", "Brot", "zwei", "", "7"}, {}},
        {{"1", "Brot", "2", "1,234,50", "7"}, {}},
        {{"1", "Brot", "2", "", "sieben"}, {}},
        {{"1", "Brot", "2", "", "16"}, {}}, // a rate the register lacks would be booked "nicht ermittelbar"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad.price.toStdString() + " " + c.bad.happyHourPrice.toStdString() + " " +
                     c.bad.rate.toStdString());
        EXPECT_THAT(failureOf({{"7", "Tee", "2", "", "7"}, c.bad}, c.vat).toStdString(),
                    HasSubstr("markierten Zeilen 2 "));
        EXPECT_EQ(articlesOf(1), QStringList());
        EXPECT_EQ(query("SELECT COUNT(*) FROM TBL_PPROTOKOLL"), QStringList({"0"}));
    }
    // with a rate chosen, the file's rate is not read
    EXPECT_EQ(failureOf({{"1", "Brot", "2", "", "sieben"}}, {.fromFile = false, .chosen = Vat{2, 7}}), "");
}

TEST_P(ArticleCsv, ExportListsArticlesWhoseCategoryExistsAndReadsBackTheSame)
{
    insertArticle(
        services,
        {.plu = "7", .name = "Menü", .categoryId = 1, .price = 1234.5, .takeAwayVat = {4, 5.5}, .position = 2});
    insertArticle(services, {.plu = "8",
                             .name = "Tee",
                             .categoryId = 1,
                             .price = 2.5,
                             .happyHourPrice = 2,
                             .takeAwayVat = {2, 7},
                             .position = 1});
    insertArticle(services, {.name = "verwaist", .categoryId = 999, .price = 1});
    insertArticle(services, {.name = "anderswo", .categoryId = 2, .price = 1});
    EXPECT_EQ(exportArticles(db, 0).size(), 3u);
    const std::vector<ExportArticle> listed = exportArticles(db, 1);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(exportFields(listed[0]), QStringList({"8", "Tee", "2,50", "2,00", "7", listed[0].categoryName}));
    EXPECT_EQ(exportFields(listed[1]), QStringList({"7", "Menü", "1.234,50", "", "5,5", listed[0].categoryName}));

    const QString path = home.filePath("Artikeldaten.csv");
    std::vector<QStringList> lines{{"PLU", "Artikelname", "VK-Preis", "HH-Preis", "MwSt.", "Warengruppe"}};
    for (const ExportArticle& article : listed)
        lines.push_back(exportFields(article));
    writeCsv(path, lines);
    EXPECT_EQ(saveImportedArticles(services, mappedRows(ReadCSVPreview(path), {}), 3, {}), 2);
    EXPECT_EQ(articlesOf(3), QStringList({"1|8|Tee|2.5|2|7|0|7|0", "2|7|Menü|1234.5|0|5.5|0|5.5|0"}));
}

} // namespace
} // namespace morvel
