#include "backoffice/exchange/old_database.h"
#include "backoffice/office_screen_rig.h"
#include "backoffice/ui/exchange/export_screen.h"
#include "backoffice/ui/exchange/import_db_screen.h"
#include "backoffice/ui/exchange/import_screen.h"
#include "core/files.h"
#include "core/records/articles.h"
#include "support/core/old_restaurant.h"
#include "support/core/rows_as_text.h"
#include "widgets/look/colours.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ArticleExport = RigTest<OfficeScreenRig<ExportScreen>>;

TEST_F(ArticleExport, WritesTheTickedRowsOfASlotAndTheWholeCatalogue)
{
    loadSample();
    open();
    const int all = int(db.value("SELECT COUNT(*) FROM tbl_artikel").integer());
    EXPECT_EQ(screen->statusTitle(), QString(" Insgesamt: %1 Artikel").arg(all));
    EXPECT_EQ(rowsOf(screen, "TvwBestell").first(), "Alle Artikel");

    clickRow(screen, "TvwBestell", "Salate");
    const QStringList salads = rowsOf(screen, "LvArtikel");
    ASSERT_GE(salads.size(), 2);
    snapshot(screen, "article-export");

    click(screen, "cmdExportAll");
    EXPECT_EQ(dialogs.last().prompt, "Markieren Sie die Artikel, die exportiert werden sollen!");

    tickRow(screen, "LvArtikel", 0);
    tickRow(screen, "LvArtikel", 1);
    const QString csv = home.filePath("Artikeldaten.csv");
    dialogs.answerPath(csv);
    click(screen, "cmdExportAll");
    EXPECT_EQ(dialogs.last().prompt, "Die Artikel wurden erfolgreich in '" + csv + "' exportiert.");
    const QStringList lines = fromAnsi(readFile(csv)).split("\r\n");
    ASSERT_EQ(lines.size(), 4); // the title line, two rows and the empty text after the last line end
    EXPECT_EQ(lines[0], "PLU;Artikelname;VK-Preis;HH-Preis;MwSt.;Warengruppe;");
    EXPECT_EQ(lines[1] + "|", salads[0].mid(1).replace('|', ';').append(";|"));

    dialogs.answerPath(home.filePath("fehlt/SQL_exportdaten.sql"));
    click(screen, "cmdExportAllSQL");
    EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr("kann nicht"));
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);

    const QString sql = home.filePath("SQL_exportdaten.sql");
    dialogs.answerPath(sql);
    click(screen, "cmdExportAllSQL");
    EXPECT_EQ(dialogs.fileRequests.back().filter, "sql (*.sql)");
    EXPECT_THAT(fromAnsi(readFile(sql)).toStdString(), HasSubstr("DELETE FROM TBL_ARTIKEL\r\n"));
    EXPECT_EQ(dialogs.last().prompt, "Die Artikel wurden erfolgreich in '" + sql + "' exportiert.");
}

using ArticleImport = RigTest<OfficeScreenRig<ImportScreen>>;

class ArticleImportScreen : public ArticleImport {
protected:
    /// Chooses the file and takes its rows with the default mapping.
    void readFileIn(const QByteArray& content, const QString& shot = {})
    {
        const QString path = home.filePath("Artikel.csv");
        replaceFile(path, content);
        readFile(path, shot);
    }

    void readFile(const QString& path, const QString& shot = {})
    {
        dialogs.answerPath(path);
        click(screen, "cmdCVSGroupSearch");
        ASSERT_TRUE(isShown(screen, "of_frmCSVOrder"));
        EXPECT_THAT(screen->statusTitle().toStdString(), testing::MatchesRegex("[0-9]+ Spalten   [0-9]+ Zeilen"));
        if (!shot.isEmpty())
            snapshot(screen, shot);
        click(screen, "cmdImport");
        EXPECT_EQ(screen->statusTitle(), "Artikel importieren");
    }

    QStringList articlesIn(Id category)
    {
        return rowsAsText(db, QString("SELECT SortID, PLU, ProdName, Price, PriceHH, ProdTax FROM tbl_artikel "
                                      "WHERE CatID = %1 ORDER BY SortID")
                                  .arg(category));
    }

    /// Drags a row to another place of the list.
    void dragRow(int from, int to)
    {
        auto* list = control<TouchList>(screen, "LvArtikel");
        const QPoint start = list->visualRect(list->model()->index(from, 1)).center();
        const QPoint end = list->visualRect(list->model()->index(to, 1)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(list->viewport(), end);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, end);
    }

    /// Drags the first ticked row out of the list onto the slot's row of the tree.
    void dragOntoSlot(int slotRow)
    {
        auto* list = control<TouchList>(screen, "LvArtikel");
        auto* tree = control<TouchList>(screen, "TvwBestell");
        const QPoint from = list->visualRect(list->model()->index(0, 2)).center();
        const QPoint onTree =
            tree->viewport()->mapToGlobal(tree->visualRect(tree->model()->index(slotRow, 0)).center());
        const QPoint to = list->viewport()->mapFromGlobal(onTree);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(list->viewport(), QPoint(from.x() - 40, from.y()));
        QTest::mouseMove(list->viewport(), to);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    }
};

TEST_F(ArticleImportScreen, ImportsTheMappedRowsIntoTheChosenSlotByKeyAndByDragging)
{
    open();
    insertArticle(services, {.name = "alt", .categoryId = 3, .position = 1});
    readFileIn("PLU;Artikelname;VK-Preis;HH-Preis;MwSt.;Warengruppe;\r\n"
               "7;Tee;2,50;;7;Getränke;\r\n"
               "8;Menü;1.000,00;900,00;19;Essen;\r\n"
               "9;Saft;3.5;;7;Getränke;\r\n",
               "article-import-mapping");
    EXPECT_THAT(rowsOf(screen, "LvArtikel"),
                ElementsAre("7|Tee|2,50||7", "8|Menü|1.000,00|900,00|19", "9|Saft|3.5||7"));
    snapshot(screen, "article-import");

    click(screen, "cmdSave");
    EXPECT_EQ(dialogs.last().prompt, "Wählen Sie eine Warengruppe!");

    tickRow(screen, "LvArtikel", 0);
    tickRow(screen, "LvArtikel", 1);
    clickRow(screen, "TvwBestell", 2); // slot 3
    dialogs.answer("OK");
    click(screen, "cmdSave");
    EXPECT_THAT(dialogs.takePrompts().join("\n").toStdString(), HasSubstr("2 Artikel importieren in die Warengruppe"));
    EXPECT_THAT(articlesIn(3), ElementsAre("1||alt|0|0|0", "2|7|Tee|2.5|0|7", "3|8|Menü|1000|900|19"));
    EXPECT_THAT(rowsOf(screen, "LvArtikel"), ElementsAre("9|Saft|3.5||7"));
    EXPECT_EQ(textOf(screen, "lblLoad"), "2");
    snapshot(screen, "article-import-saved");
    click(screen, "cmdLoadSave");

    tickRow(screen, "LvArtikel", 0);
    dialogs.answer("OK");
    dragOntoSlot(3); // slot 4
    EXPECT_THAT(articlesIn(4), ElementsAre("1|9|Saft|3.5|0|7"));
    EXPECT_THAT(rowsOf(screen, "LvArtikel"), ElementsAre());
}

TEST_F(ArticleImportScreen, SortsDescendingOnTheFirstTapAndPricesAsTheSaveReadsThem)
{
    open();
    readFileIn("PLU;Name;Preis;\r\n1;Tee 9;3.5;\r\n2;Tee 10;1.000,00;\r\n3;Saft;2,50;\r\n4;Wasser;10;\r\n");
    clickHeader(screen, "LvArtikel", 2);
    EXPECT_THAT(columnOf(screen, "LvArtikel", 1), ElementsAre("Tee 10", "Wasser", "Tee 9", "Saft"));
    clickHeader(screen, "LvArtikel", 2);
    EXPECT_THAT(columnOf(screen, "LvArtikel", 1), ElementsAre("Saft", "Tee 9", "Wasser", "Tee 10"));
    clickHeader(screen, "LvArtikel", 1); // natural order: 10 after 9
    EXPECT_THAT(columnOf(screen, "LvArtikel", 1), ElementsAre("Wasser", "Tee 10", "Tee 9", "Saft"));

    // a dragged row moves, its tick with it
    tickRow(screen, "LvArtikel", 0);
    dragRow(0, 2);
    EXPECT_THAT(columnOf(screen, "LvArtikel", 1), ElementsAre("Tee 10", "Tee 9", "Wasser", "Saft"));
    EXPECT_TRUE(control<TouchList>(screen, "LvArtikel")->table()->isChecked(2));

    // a drop that is not confirmed stores nothing and keeps the rows
    dialogs.answer("Abbrechen");
    dragOntoSlot(0);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_artikel").integer(), 0);
    EXPECT_EQ(rowsOf(screen, "LvArtikel").size(), 4);
}

TEST_F(ArticleImportScreen, AFreshInstallationTakesCategoriesAsCsvAndTheWholeCatalogueAsStatements)
{
    OfficeScreenRig<ExportScreen> sample;
    sample.loadSample();
    sample.db.execute("UPDATE tbl_artikel SET Price = 1234.5 WHERE ID = (SELECT MIN(a.ID) FROM tbl_artikel a INNER "
                      "JOIN tbl_kategorien c ON c.ID = a.CatID WHERE c.Catname = 'Hauptgerichte')");
    sample.open();
    const QString listed = "SELECT a.PLU, a.ProdName, a.Price, a.PriceHH, a.ProdTax FROM tbl_artikel a INNER JOIN "
                           "tbl_kategorien c ON c.ID = a.CatID WHERE c.Catname = '%1' ORDER BY a.SortID, a.ID";
    const QStringList categories{"Salate", "Cocktails", "Hauptgerichte"};
    for (const QString& category : categories) {
        clickRow(sample.screen, "TvwBestell", category);
        setChecked(sample.screen, "CheckAlle", true);
        sample.dialogs.answerPath(sample.home.filePath(category + ".csv"));
        click(sample.screen, "cmdExportAll");
    }
    const QString statements = sample.home.filePath("SQL_exportdaten.sql");
    sample.dialogs.answerPath(statements);
    click(sample.screen, "cmdExportAllSQL");

    // Into slots 1 to 3 of a fresh installation: the first two with the key, the last by dragging.
    open();
    const QString stored = "SELECT PLU, ProdName, Price, PriceHH, ProdTax FROM tbl_artikel WHERE CatID = %1 "
                           "ORDER BY SortID, ID";
    for (int slot = 1; slot <= 3; ++slot) {
        const QString category = categories[slot - 1];
        readFile(sample.home.filePath(category + ".csv"), slot == 3 ? "article-import-sample-mapping" : "");
        setChecked(screen, "CheckAlle", true);
        if (slot == 3)
            snapshot(screen, "article-import-sample");
        dialogs.answer("OK");
        if (slot < 3) {
            clickRow(screen, "TvwBestell", slot - 1);
            click(screen, "cmdSave");
        } else {
            dragOntoSlot(slot - 1);
        }
        click(screen, "cmdLoadSave");
        EXPECT_EQ(rowsAsText(db, stored.arg(slot)), rowsAsText(sample.db, listed.arg(category)))
            << category.toStdString();
    }
    EXPECT_THAT(rowsAsText(db, stored.arg(3)).join("\n").toStdString(), HasSubstr("|1234.5|"));

    dialogs.answerPath(statements);
    click(screen, "cmdImportSQL");
    EXPECT_EQ(dialogs.takePrompts().last(), "Artikeldaten wurden erfolgreich importiert.");
    for (const char* catalogue :
         {"SELECT ID, Catname, Catcolor FROM tbl_kategorien ORDER BY ID",
          "SELECT oID, PLU, ProdName, CatID, Price, PriceHH, ProdTaxID, ProdTax, ProdTaxID2, ProdTax2, SortID, "
          "Beilage FROM tbl_artikel ORDER BY oID",
          "SELECT bOrID, Beilage, SortID FROM tbl_beilage ORDER BY bOrID",
          // an ingredient's price never set travels as 0, as the file's number form has no "none"
          "SELECT zOrID, Zutaten, COALESCE(NULLIF(Preis1, ''), '0,00'), COALESCE(NULLIF(Preis2, ''), '0,00'), "
          "COALESCE(NULLIF(Preis3, ''), '0,00'), COALESCE(NULLIF(Preis4, ''), '0,00') FROM tbl_zutaten ORDER BY zOrID"})
        EXPECT_EQ(rowsAsText(db, catalogue), rowsAsText(sample.db, catalogue)) << catalogue;
}

TEST_F(ArticleImportScreen, ABadPriceStoresNothingAndNamesItsRow)
{
    open();
    readFileIn("PLU;Name;Preis;\r\n7;Tee;2,50;\r\n8;Brot;zwei;\r\n");
    tickRow(screen, "LvArtikel", 0);
    tickRow(screen, "LvArtikel", 1);
    clickRow(screen, "TvwBestell", 0);
    dialogs.answer("OK");
    click(screen, "cmdSave");
    EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr("Es wurde nichts gespeichert"));
    EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr(": 2"));
    const QAbstractItemModel* list = control<TouchList>(screen, "LvArtikel")->model();
    EXPECT_EQ(list->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), colours::wrongValue);
    EXPECT_FALSE(list->index(0, 1).data(Qt::BackgroundRole).isValid());
    snapshot(screen, "article-import-bad-price");
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_artikel").integer(), 0);
    EXPECT_EQ(rowsOf(screen, "LvArtikel").size(), 2);
}

TEST_F(ArticleImportScreen, AFileThatIsNoSemicolonTextListsNothing)
{
    open();
    const QString path = home.filePath("Artikel.xls");
    replaceFile(path, QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\x00\x00", 10));
    dialogs.answerPath(path);
    click(screen, "cmdCVSGroupSearch");
    EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr("ist keine Textdatei"));
    EXPECT_FALSE(isShown(screen, "of_frmCSVOrder"));
    EXPECT_EQ(textOf(screen, "txtCVS"), "");
}

TEST_F(ArticleImportScreen, ALongFileListsItsFirstRowsAndAFileBeyondTheBoundsNone)
{
    open();
    QByteArray file = "PLU;Name;Preis;\r\n";
    for (int number = 1; number <= 1000; ++number)
        file += QByteArray::number(number) + ";Artikel " + QByteArray::number(number) + ";1,00;\r\n";
    replaceFile(home.filePath("Artikel.csv"), file);
    dialogs.answerPath(home.filePath("Artikel.csv"));
    click(screen, "cmdCVSGroupSearch");
    EXPECT_EQ(rowsOf(screen, "ListView1").size(), 200);
    EXPECT_THAT(textOf(screen, "lblResult").toStdString(),
                HasSubstr("1001 Zeilen\r\ndavon gezeigt: 200\r\nübernommen: alle"));
    snapshot(screen, "article-import-long");
    click(screen, "cmdImport");
    EXPECT_EQ(rowsOf(screen, "LvArtikel").size(), 1000);

    replaceFile(home.filePath("Leer.csv"), QByteArray(100'000, ';'));
    dialogs.answerPath(home.filePath("Leer.csv"));
    click(screen, "cmdCVSGroupSearch");
    EXPECT_THAT(dialogs.last().prompt.toStdString(),
                HasSubstr("wird nicht gelesen: Zeile 1 der Datei ist länger als 10000 Zeichen."));
    EXPECT_FALSE(isShown(screen, "of_frmCSVOrder"));
}

TEST_F(ArticleImportScreen, AStatementFileWithAnUnreadableLastLineChangesNothing)
{
    loadSample();
    open();
    const QStringList before = rowsAsText(db, "SELECT oID, ProdName FROM tbl_artikel ORDER BY oID");
    const QString path = home.filePath("daten.sql");
    const struct {
        QString lastLine;
        QString says;
    } cases[] = {
        {"DROP TABLE x", "Zeile 3 der Datei: hier darf keine Tabelle neu angelegt werden."},
        {"INSERT INTO tbl_artikel (ProdName) VALUES ('Br", "Zeile 3 der Datei: ein Text ist nicht geschlossen."},
    };
    for (const auto& c : cases) {
        replaceFile(
            path,
            ("DELETE FROM TBL_ARTIKEL\r\nINSERT INTO tbl_artikel (ProdName) VALUES ('Tee')\r\n" + c.lastLine).toUtf8());
        dialogs.answerPath(path);
        click(screen, "cmdImportSQL");
        EXPECT_THAT(dialogs.takePrompts(), ElementsAre(c.says, "Beim Import ist ein Fehler aufgetreten."));
        EXPECT_EQ(rowsAsText(db, "SELECT oID, ProdName FROM tbl_artikel ORDER BY oID"), before);
    }

    replaceFile(path, "DELETE FROM TBL_ARTIKEL\r\nINSERT INTO tbl_artikel (ProdName) VALUES ('Tee')\r\n");
    dialogs.answerPath(path);
    click(screen, "cmdImportSQL");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Artikeldaten wurden erfolgreich importiert."));
    EXPECT_EQ(rowsAsText(db, "SELECT ProdName FROM tbl_artikel"), QStringList({"Tee"}));
    EXPECT_EQ(lastAudit(), "Update Artikel, Warengruppen von SQL-Datei");
}

} // namespace
} // namespace morvel

namespace morvel {
namespace {

using DatabaseTakeover = RigTest<OfficeScreenRig<ImportDbScreen>>;

TEST_F(DatabaseTakeover, AnOldFileThatCannotBeTakenOverChangesNothing)
{
    loadSample();
    open();
    EXPECT_FALSE(isShown(screen, "pbKImport"));
    click(screen, "cmdDBImport2");
    const QString path = home.filePath("alt.mdb");

    // a file that does not open for reading is not taken into the path field
    dialogs.answerPath(home.filePath("fehlt.mdb"));
    click(screen, "cmdDBImportsearch");
    EXPECT_EQ(textOf(screen, "txtDBImport"), "");
    EXPECT_FALSE(isEnabled(screen, "cmdDBImportDone"));

    std::vector<JetTable> withoutColumn = oldRestaurant(true);
    renameOldColumn(withoutColumn, "TBL_ARTIKEL", "bestand", "Lager");
    const struct {
        const char* what;
        std::function<void()> write;
        QStringList prompts;
    } cases[] = {
        {"no Jet file", [&] { replaceFile(path, "keine Datenbank"); }, {noOldDatabase}},
        {"a Jet file without a column",
         [&] { writeJetDatabase(path, withoutColumn); },
         {"In der Tabelle TBL_ARTIKEL der alten Datenbank fehlt die Spalte bestand.", noOldDatabase}},
    };
    const QStringList staff = rowsAsText(db, "SELECT PersonalID, Login FROM tbl_personal ORDER BY PersonalID");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        dialogs.answerPath(path);
        click(screen, "cmdDBImportsearch");
        EXPECT_EQ(dialogs.fileRequests.back().filter, "Microsoft Datenbank (*.mdb);;Alle Dateien (*)");
        snapshot(screen, "database-takeover");
        click(screen, "cmdDBImportDone");
        EXPECT_EQ(dialogs.takePrompts(), c.prompts);
        EXPECT_EQ(rowsAsText(db, "SELECT PersonalID, Login FROM tbl_personal ORDER BY PersonalID"), staff);
        EXPECT_TRUE(isShown(screen, "pbKImport"));
        EXPECT_EQ(textOf(screen, "txtDBImport"), path);
    }
}

TEST_F(DatabaseTakeover, TakesAnOldFileOverNamesWhoLostTheirPasswordAndLogsOff)
{
    loadSample();
    open();
    const QSignalSpy logOff(screen, &OfficeScreen::logOffNeeded);
    click(screen, "cmdDBImport2");
    const QString path = home.filePath("alt.mdb");
    writeJetDatabase(path, oldRestaurant(true));
    dialogs.answerPath(path);
    click(screen, "cmdDBImportsearch");
    click(screen, "cmdDBImportDone");
    const QStringList prompts = dialogs.takePrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_THAT(prompts[0].toStdString(), testing::StartsWith("Daten wurden erfolgreich importiert."));
    EXPECT_THAT(prompts[0].toStdString(), HasSubstr("Anna, Ben, Cem"));
    EXPECT_EQ(logOff.count(), 1);
    EXPECT_FALSE(isShown(screen, "pbKImport"));
    EXPECT_EQ(rowsAsText(db, "SELECT Login FROM tbl_personal ORDER BY PersonalID"),
              QStringList({"Training", "Chef", "Anna", "Ben", "Cem"}));
}

TEST_F(DatabaseTakeover, IsRefusedOnceTheDatabaseHasTraded)
{
    open();
    db.insert("tbl_zabschlag", {{"Nr", 1}});
    click(screen, "cmdDBImport1");
    const QString path = home.filePath("alt.mdb");
    replaceFile(path, "x");
    dialogs.answerPath(path);
    click(screen, "cmdDBImportsearch");
    click(screen, "cmdDBImportDone");
    const QStringList refusal = dialogs.takePrompts();
    ASSERT_EQ(refusal.size(), 1); // the refusal alone: nothing was tried
    EXPECT_THAT(refusal[0].toStdString(), HasSubstr("\"Erstbetrieb\""));
    // a statement file may re-create staff and catalogue as well
    replaceFile(path, "DELETE FROM TBL_BEILAGE\r\n");
    dialogs.answerPath(path);
    click(screen, "cmdImportSQL");
    EXPECT_THAT(dialogs.takePrompts().join("\n").toStdString(), HasSubstr("\"Erstbetrieb\""));
}

} // namespace
} // namespace morvel
