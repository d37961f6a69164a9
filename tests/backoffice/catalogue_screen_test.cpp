#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "core/records/categories.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"
#include "support/widgets/ui.h"
#include "widgets/lists/touch_list.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QScrollBar>
#include <QtTest/qtestmouse.h>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the office window leaves to a screen on the smallest display.
constexpr QSize smallestRoom{800, 530};
constexpr int nameColumn = 2;
constexpr Id salads = 2;
constexpr Id fish = 4;

class CatalogueScreenTest : public RigTest<CoreRig> {
protected:
    void open()
    {
        dialogs.attachTo(screen);
        showScreen(screen, smallestRoom);
        screen->open();
    }

    void openFish()
    {
        loadSample();
        open();
        clickRow(screen, "TvwBestell", "Fisch");
    }

    QStringList storedNames(Id category)
    {
        QStringList names;
        for (const Article& article : articlesOf(db, category))
            names << article.name;
        return names;
    }

    QStringList listedNames() { return columnOf(screen, "LvArtikel", nameColumn); }
    QColor markOn(const QString& name) { return markOf(findControl(screen, name)); }

    void searchText(const QString& text)
    {
        type(screen, "txtEANSearch", text);
        click(screen, "imgTextsuche");
    }

    QPoint screenPoint(const QString& listName, int row)
    {
        const auto* list = control<TouchList>(screen, listName);
        return list->viewport()->mapToGlobal(QPoint(100, list->rowViewportPosition(row) + 10));
    }

    void dragRow(int row, const QPoint& to)
    {
        QWidget* area = control<TouchList>(screen, "LvArtikel")->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, area->mapFromGlobal(screenPoint("LvArtikel", row)));
        QTest::mouseMove(area, area->mapFromGlobal(to));
        QTest::mouseRelease(area, Qt::LeftButton, {}, area->mapFromGlobal(to));
    }

    PresetDialogs dialogs;
    CatalogueScreen catalogue{services};
    CatalogueScreen* screen = &catalogue;
};

TEST_F(CatalogueScreenTest, ANewUserNamesACategoryAndEntersArticles)
{
    open();
    EXPECT_EQ(screen->statusTitle(), " Insgesamt: 0 Artikel");
    snapshot(screen, "catalogue-empty");
    click(screen, "imgSaveGW");
    EXPECT_EQ(markOn("txtWGName"), colours::missingValue);
    EXPECT_EQ(textOf(screen, "lblWhyWrong"), "Geben Sie den Namen der Warengruppe ein.");

    click(screen, "cmbCatMode2");
    type(screen, "txtWGName", "Bier");
    dialogs.answerColour(QColor(Qt::red));
    click(screen, "imgFarbe");
    click(screen, "imgSaveGW");
    EXPECT_EQ(findCategory(db, 24)->color, 255);
    EXPECT_THAT(entriesOf(screen, "ComboWG"), ElementsAre("Warengruppe auswählen", "Bier"));

    type(screen, "txtArtName", "Pils");
    type(screen, "txtPrice", "vier");
    click(screen, "cmdSave");
    EXPECT_EQ(markOn("txtPrice"), colours::wrongValue);
    EXPECT_EQ(textOf(screen, "lblWhyWrong"), "Geben Sie einen Preis ein, etwa 4,50.");
    type(screen, "txtPrice", "4.2\n");
    EXPECT_THAT(rowsOf(screen, "LvArtikel"), ElementsAre("|2401|Pils|4,20|19%|0,00|nein|1"));
    EXPECT_EQ(screen->statusDetail(), " In der Warengruppe: 1 Artikel");

    typeKeys(screen, "Weizen");
    type(screen, "txtPLU", "2401\n");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die PLU 2401 ist bereits vergeben. Bitte wählen Sie eine andere."));
    EXPECT_EQ(markOn("txtPLU"), colours::missingValue);
    EXPECT_EQ(textOf(screen, "lblWhyWrong"), "Diese PLU hat schon ein anderer Artikel.");
    type(screen, "txtPLU", "");
    click(screen, "cmdSave");
    EXPECT_EQ(textOf(screen, "lblWhyWrong"), "Geben Sie die PLU des Artikels ein.");
    snapshot(screen, "catalogue-plu-missing");
    click(screen, "imgEANgenerieren");
    click(screen, "cmdSave");
    EXPECT_THAT(storedNames(24), ElementsAre("Pils", "Weizen"));
}

TEST_F(CatalogueScreenTest, TheKeyboardWalksThroughCategoriesAndFields)
{
    openFish();
    QStringList visited;
    for (int step = 0; step < 9; ++step) {
        pressKey(screen, Qt::Key_Tab);
        visited << screen->focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' '),
              "txtPLU txtPrice txtPreisHH cmbTax cmbTax2 txtBestand cmdProdColor chbBeilage cmdSave");

    findControl(screen, "TvwBestell")->setFocus();
    pressKey(screen, Qt::Key_Up);
    pressKey(screen, Qt::Key_Up);
    EXPECT_EQ(textOf(screen, "txtWGName"), "Salate");
}

TEST_F(CatalogueScreenTest, OpeningAndSavingAnArticleChangesNothing)
{
    openFish();
    const QString longName(70, 'x');
    db.execute("UPDATE tbl_artikel SET ProdName = ?, Price = 1234.5, ProdTax = 0, ProdTaxID = 6 WHERE PLU = '141'",
               {longName});
    clickRow(screen, "LvArtikel", "Zanderfilet");
    snapshot(screen, "catalogue-article");
    EXPECT_EQ(screen->size(), smallestRoom);
    click(screen, "cmdSave");
    const Article saved = findArticleByPlu(db, "141").value();
    EXPECT_EQ(saved.name, longName);
    EXPECT_EQ(std::tuple(saved.price, saved.takeAwayVat, saved.eatInVat, saved.color, saved.asksForSideDish),
              std::tuple(1234.5, Vat{6, 0}, Vat{2, 7}, StoredColor(15919318), true));
    EXPECT_EQ(control<TouchList>(screen, "LvArtikel")->selectedRow(), 0);
}

TEST_F(CatalogueScreenTest, ASaveKeepsStoredTextsLongerThanTheBoxesTakeWhenTyped)
{
    loadSample();
    const QString longPlu = "1234567890123456789012";
    const QString longCategory(40, 'F');
    db.execute("UPDATE tbl_artikel SET PLU = ? WHERE PLU = '141'", {longPlu});
    db.execute("UPDATE tbl_kategorien SET Catname = ? WHERE ID = ?", {longCategory, fish});
    open();
    clickRow(screen, "TvwBestell", longCategory);
    EXPECT_EQ(textOf(screen, "txtWGName"), longCategory);
    dialogs.answerColour(QColor(Qt::blue));
    click(screen, "imgFarbe");
    click(screen, "imgSaveGW");
    EXPECT_EQ(findCategory(db, fish)->name, longCategory);

    clickRow(screen, "LvArtikel", "Zanderfilet");
    EXPECT_EQ(textOf(screen, "txtPLU"), longPlu);
    type(screen, "txtPrice", "25");
    click(screen, "cmdSave");
    EXPECT_EQ(findArticleByPlu(db, longPlu).value().price, 25);

    click(screen, "imgNeuartikel");
    findControl(screen, "txtPLU")->setFocus();
    typeKeys(screen, QString(30, '9'));
    EXPECT_EQ(textOf(screen, "txtPLU").size(), 20); // typing keeps its limit
}

TEST_F(CatalogueScreenTest, SalesMadeWhileAnArticleIsOpenStayOffItsStockUnlessOneIsEntered)
{
    openFish();
    db.execute("UPDATE tbl_artikel SET bestand = 10");
    clickRow(screen, "LvArtikel", "Zanderfilet");
    const auto sellOneAndSave = [this] {
        db.execute("UPDATE tbl_artikel SET bestand = bestand - 1 WHERE PLU = '141'");
        click(screen, "cmdSave");
        return findArticleByPlu(db, "141")->stock;
    };
    EXPECT_EQ(sellOneAndSave(), 9);
    EXPECT_EQ(textOf(screen, "txtBestand"), "9");
    type(screen, "txtBestand", "9");
    EXPECT_EQ(sellOneAndSave(), 9);
    EXPECT_EQ(sellOneAndSave(), 8);
}

TEST_F(CatalogueScreenTest, ANewCategoryOrAnotherGroupLetsGoOfTheSelectedArticle)
{
    openFish();
    clickRow(screen, "LvArtikel", "Zanderfilet");
    click(screen, "cmdNewWG");
    typeKeys(screen, "Wild\n");
    type(screen, "txtArtName", "Reh");
    click(screen, "imgEANgenerieren");
    click(screen, "cmdSave");
    EXPECT_EQ(findArticleByPlu(db, "4701")->name, "Reh");

    searchText("Zander");
    clickRow(screen, "LvArtikelSuche", "Zanderfilet");
    click(screen, "cmbCatMode2");
    EXPECT_TRUE(isShown(screen, "LvArtikel"));
    type(screen, "txtArtName", "Saft\n");
    EXPECT_EQ(storedNames(24).last(), "Saft");
    EXPECT_EQ(storedNames(fish).first(), "Zanderfilet");
}

TEST_F(CatalogueScreenTest, ASearchHasNoCategoryUntilAHitIsChosen)
{
    openFish();
    click(screen, "imgPLUsuche");
    EXPECT_EQ(markOn("txtEANSearch"), colours::missingValue);
    searchText("schnitzel");
    EXPECT_EQ(screen->statusDetail(), "Gefunden: 3 Artikel");
    type(screen, "txtArtName", "Neu\n");
    click(screen, "imgDeleteGW");
    click(screen, "imgDeleteAlleArtikel");
    EXPECT_EQ(dialogs.takePrompts(), QStringList(3, "Wählen Sie eine Warengruppe!"));

    clickRow(screen, "LvArtikelSuche", "Kinderschnitzel");
    snapshot(screen, "catalogue-search");
    EXPECT_EQ(textOf(screen, "txtWGName"), "Für Kinder");
    click(screen, "imgEANgenerieren");
    EXPECT_EQ(textOf(screen, "txtPLU"), "0601");
    EXPECT_FALSE(isEnabled(screen, "imgSortUnten"));
}

TEST_F(CatalogueScreenTest, KeysAndDraggingChangeTheOrder)
{
    openFish();
    clickRow(screen, "LvArtikel", "Forelle Müllerin");
    click(screen, "imgSortUnten");
    EXPECT_THAT(storedNames(fish), ElementsAre("Zanderfilet", "Matjes Hausfrauenart", "Forelle Müllerin"));
    EXPECT_FALSE(isEnabled(screen, "imgSortUnten"));

    dragRow(1, screenPoint("LvArtikel", 0));
    EXPECT_THAT(storedNames(fish), ElementsAre("Matjes Hausfrauenart", "Zanderfilet", "Forelle Müllerin"));
    EXPECT_EQ(textOf(screen, "txtArtName"), "Matjes Hausfrauenart");
    EXPECT_FALSE(isEnabled(screen, "imgSortOben"));

    failStatementsWith(db, "SET SortID");
    click(screen, "imgSortUnten");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(listedNames(), storedNames(fish));
}

TEST_F(CatalogueScreenTest, CopyAndMoveTakeTheShownListAndLeaveTheOrderAlone)
{
    openFish();
    const QStringList order = storedNames(fish);
    clickHeader(screen, "LvArtikel", 3);
    EXPECT_THAT(columnOf(screen, "LvArtikel", 3), ElementsAre("14,50", "19,90", "23,50"));
    clickRow(screen, "LvArtikel", "Zanderfilet");
    click(screen, "cmdInsertNewArtikelCat");
    EXPECT_EQ(markOn("ComboWG"), colours::missingValue);
    choose(screen, "ComboWG", "Salate");
    dialogs.answer("OK");
    click(screen, "cmdInsertNewArtikelCat");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Wollen Sie 1 Artikel in die Warengruppe 'Salate' kopieren?",
                                                   "1 Artikel in die Warengruppe \"Salate\" kopiert."));

    clickRow(screen, "LvArtikel", "Forelle Müllerin");
    searchText("Kaiser");
    tickRow(screen, "LvArtikelSuche", 0);
    dialogs.answer("OK");
    click(screen, "imgVerschWG");
    EXPECT_THAT(storedNames(salads).mid(4), ElementsAre("Zanderfilet", "Kaiserschmarrn"));
    EXPECT_EQ(storedNames(fish), order);
}

TEST_F(CatalogueScreenTest, ArticlesLandOnTheCategoryUnderThePointer)
{
    openFish();
    control<TouchList>(screen, "TvwBestell")->verticalScrollBar()->setValue(100);
    dragRow(0, screenPoint("TvwBestell", 1)); // scrolled out of sight
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());

    dialogs.answer("abbrechen");
    dragRow(1, screenPoint("TvwBestell", 6));
    EXPECT_EQ(dialogs.last().prompt,
              "2 Artikel aus der Warengruppe \"Fisch\"\n kopieren oder verschieben nach \"Desserts\"");
    dialogs.answer("verschieben");
    dragRow(1, screenPoint("TvwBestell", 6));
    EXPECT_THAT(storedNames(7).mid(5), ElementsAre("Zanderfilet", "Forelle Müllerin"));
    EXPECT_THAT(listedNames(), ElementsAre("Matjes Hausfrauenart"));
}

TEST_F(CatalogueScreenTest, DeletesOnlyAfterAsking)
{
    openFish();
    for (const char* key : {"imgDeleteArtikel", "imgDeleteAlleArtikel", "imgDeleteGW"}) {
        clickRow(screen, "LvArtikel", "Zanderfilet");
        dialogs.answer("Abbrechen");
        click(screen, key);
        EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer) << key;
    }
    clickRow(screen, "LvArtikel", "Forelle Müllerin");
    dialogs.answer("OK");
    click(screen, "imgDeleteArtikel");
    EXPECT_THAT(listedNames(), ElementsAre("Zanderfilet", "Matjes Hausfrauenart"));

    dialogs.answer("OK");
    click(screen, "imgDeleteGW");
    EXPECT_THAT(listedNames(), IsEmpty());
    EXPECT_EQ(rowsOf(screen, "TvwBestell").at(3), QString(42, '.'));
    EXPECT_FALSE(entriesOf(screen, "ComboWG").contains("Fisch"));
}

TEST_F(CatalogueScreenTest, ABulkVatChangeSurvivesTheEditorsNextSave)
{
    openFish();
    clickRow(screen, "LvArtikel", "Zanderfilet");
    setChecked(screen, "CheckAlleArtikel", true);
    setChecked(screen, "CheckTaxAH", true);
    choose(screen, "cmbTaxAH", "10,7");
    click(screen, "cmdTaxDone");
    EXPECT_FALSE(isEnabled(screen, "cmbTaxAH"));
    click(screen, "cmdSave");
    EXPECT_EQ(columnOf(screen, "LvArtikel", 4), QStringList(3, "10,7%"));
}

TEST_F(CatalogueScreenTest, TwentyThousandArticlesCostNoMoreQueriesThanAFew)
{
    const auto browse = [this] {
        clickRow(screen, "TvwBestell", 0);
        searchText("Artikel");
        clickHeader(screen, "LvArtikelSuche", 3);
        setChecked(screen, "CheckAlleArtikel", true);
    };
    open();
    const qsizetype few = statementsOf(db, browse).size();
    db.executeOnce("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                   "INSERT INTO tbl_artikel (oID, PLU, ProdName, CatID, SortID) "
                   "SELECT i, i, 'Artikel ' || i, 1, i FROM n");
    EXPECT_LE(statementsOf(db, browse).size(), few);
    EXPECT_EQ(screen->statusDetail(), "Gefunden: 20000 Artikel");
}

} // namespace
} // namespace morvel
