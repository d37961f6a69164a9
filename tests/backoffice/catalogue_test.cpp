#include "backoffice/catalogue/article_batches.h"
#include "backoffice/catalogue/article_input.h"
#include "backoffice/catalogue/article_search.h"
#include "backoffice/catalogue/category_slots.h"
#include "backoffice/catalogue/plu.h"
#include "core/audit_log.h"
#include "core/failure.h"
#include "core/records/vat_rates.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vat standardRate{1, 19};
constexpr Vat reducedRate{2, 7};

class Catalogue : public EngineTest<CoreRig> {
protected:
    /// Stores an article after those of its category, without any record of the change.
    Id add(const QString& name, const QString& plu, Id category = 1, double price = 1200.5)
    {
        return insertArticle(services, {.plu = plu,
                                        .name = name,
                                        .categoryId = category,
                                        .price = price,
                                        .takeAwayVat = reducedRate,
                                        .eatInVat = standardRate,
                                        .position = CountArtikelInKategorie(db, category) + 1,
                                        .stock = 4});
    }

    /// Each row with its cells joined by "|".
    QStringList query(const QString& sql) { return rowsAsText(db, sql); }

    QStringList keysOf(int category)
    {
        return query(QString("SELECT SortID, PLU, ProdName FROM tbl_artikel WHERE CatID = %1 ORDER BY SortID, ID")
                         .arg(category));
    }

    /// The audit and protocol rows since the last call.
    QStringList takeRecords()
    {
        const QStringList actions = services.audit.actions();
        const QStringList records = actions.mid(std::exchange(auditRowsSeen, actions.size())) +
                                    query("SELECT P_AKTION, PN_NAME, PA_NAME, PN_PRICE, PA_PRICE FROM TBL_PPROTOKOLL "
                                          "WHERE P_DESCR = 'Artikelverwaltung' ORDER BY 1, 2");
        db.execute("DELETE FROM TBL_PPROTOKOLL");
        return records;
    }

    qsizetype auditRowsSeen = services.audit.actions().size();
};
ON_BOTH_ENGINES(Catalogue);

TEST_P(Catalogue, ProposesTheFirstPluThatNoCategoryUses)
{
    add("a", "0701", 7);
    add("b", "0702", 7);
    add("c", "0703", 2);
    add("d", "07040", 7);
    for (const auto& [category, plu] : {std::pair{7, "0704"}, {24, "2401"}, {100, "0001"}, {107, "0704"}})
        EXPECT_EQ(GetFreePLU(db, category), plu);

    const Id original = add("e", "x");
    copyArticles(services, std::vector<Id>(100, original), 5, Transfer::ToChosenCategory);
    EXPECT_EQ(GetFreePLU(db, 5), "");
    EXPECT_THAT(keysOf(5).mid(98), ElementsAre("99|0599|e", "100||e"));
}

TEST_P(Catalogue, SavesANewAndAChangedArticleWithTheirRecords)
{
    add("Suppe", "1");
    ArticleInput input{
        .name = "Wirt's Teller", .plu = "0102", .price = "7.50", .stock = "2,5", .eatInVat = reducedRate};
    ASSERT_THAT(createArticle(services, 1, input), IsEmpty());
    const Article created = findArticleByPlu(db, "0102").value();
    EXPECT_EQ(std::tuple(created.position, created.price, created.happyHourPrice, created.stock, created.eatInVat),
              std::tuple(2, 7.5, 0.0, 2.5, reducedRate));
    EXPECT_THAT(takeRecords(), ElementsAre("Neuer Artikel: Wirt's Teller | PLU: 0102 | Preis: 7,5",
                                           "neuer Artikel|Wirt's Teller||7,5|0"));

    input = {.name = "Platte", .plu = "1", .price = "1.234,50"}; // another article's PLU, no stock
    ASSERT_THAT(changeArticle(services, created.number, input), IsEmpty());
    EXPECT_EQ(findArticle(db, created.number)->stock, 2.5);
    EXPECT_THAT(takeRecords(), ElementsAre("Artikel ändern: Platte | PLU: 1 | Preis: 1234,5",
                                           "Artikel ändern|Platte|Wirt's Teller|1234,5|7,50"));

    deleteArticle(db, created.number);
    EXPECT_THROW(changeArticle(services, created.number, input), Failure);
}

TEST_P(Catalogue, RefusesAnArticleThatCannotBeUsed)
{
    using enum ArticleProblem;
    const Id stored = add("Suppe", "A1", 2);
    add("ohne PLU", "", 2);
    const QStringList before = contentOf(db);
    const std::pair<ArticleInput, ArticleProblems> cases[] = {
        {{.name = " "}, {NameMissing, PluMissing}},
        {{.name = "x", .plu = "9", .price = "teuer"}, {PriceWrong}},
        {{.name = "x", .plu = "9", .happyHourPrice = "1,2,3"}, {HappyHourPriceWrong}},
    };
    for (const auto& [input, problems] : cases) {
        EXPECT_EQ(createArticle(services, 1, input), problems);
        EXPECT_EQ(changeArticle(services, stored, input), problems);
    }
    EXPECT_THAT(createArticle(services, 1, {.name = "x", .plu = "a1"}), ElementsAre(PluTaken));
    EXPECT_THAT(createArticle(services, 0, {.name = "x", .plu = "9"}), ElementsAre(NoCategory));
    EXPECT_EQ(contentOf(db), before);
    EXPECT_THAT(takeRecords(), IsEmpty());
}

TEST(CatalogueVat, PrefersTheStoredKeyToTheLastEntryWithTheRate)
{
    const std::vector<VatRate> rates{{.vat = {1, 19}}, {.vat = {2, 7}}, {.vat = {11, 19}}, {.vat = {12, 7}}};
    for (const auto& [vat, place] : {std::pair{Vat{2, 7}, 1}, {{11, 19}, 2}, {{1, 7}, 3}, {{2, 16}, 0}})
        EXPECT_EQ(placeOfVat(rates, vat), place);
}

TEST_P(Catalogue, SearchesAllCategoriesByWholePluOrPartOfTheName)
{
    add("Käsespätzle", "12");
    add("100% KÄSE", "123", 24);
    const auto found = [this](const QString& text, SearchMode mode) { return searchArticles(db, text, mode).size(); };
    EXPECT_EQ(found("12", SearchMode::Plu), 1);
    EXPECT_EQ(found("käse", SearchMode::Name), 2);
    EXPECT_EQ(found("%", SearchMode::Name), 1);
}

TEST_P(Catalogue, CopiesKeepEverythingButPluAndPlace)
{
    const Id soup = add("Suppe", "1");
    const Id salad = add("Salat", "2");
    add("Cola", "2401", 24);
    db.execute("UPDATE tbl_artikel SET TaxMode = 1, PriceHH = NULL, aktiv_update = 1 WHERE oID = ?", {salad});

    EXPECT_EQ(copyArticles(services, {salad, 999, soup}, 24, Transfer::ToChosenCategory), 2);
    EXPECT_THAT(keysOf(24), ElementsAre("1|2401|Cola", "2|2402|Salat", "3|2403|Suppe"));
    const QString kept = "SELECT Price, PriceHH, ProdTax, ProdTaxID, ProdTax2, ProdTaxID2, bestand, TaxMode, "
                         "Checkprotocol FROM tbl_artikel WHERE ";
    EXPECT_EQ(query(kept + "PLU = '2402' AND aktiv_update = 0 AND oID = ID"), query(kept + "PLU = '2'"));
    EXPECT_THAT(takeRecords(), ElementsAre("Artikel kopieren: Salat | PLU: 2 | Preis: 1.200,50",
                                           "Artikel kopieren: Suppe | PLU: 1 | Preis: 1.200,50"));

    duplicateArticle(services, soup);
    copyArticles(services, {soup}, 2, Transfer::Dropped);
    EXPECT_THAT(keysOf(1), ElementsAre("1|1|Suppe", "2|2|Salat", "3|0101|Suppe"));
    EXPECT_THAT(takeRecords(),
                ElementsAre("Artikel kopieren: Suppe | EAN: 1 | Preis: 1.200,50",
                            "Artikel kopieren : Suppe | PLU: 1 | Preis: 1.200,50", "neuer Artikel|Suppe||1.200,50|0"));
}

TEST_P(Catalogue, MovedArticlesFollowTheTargetsAndLeaveNoGap)
{
    const Id a = add("a", "1");
    const Id b = add("b", "2");
    add("c", "3");
    add("z", "9", 24);
    moveArticles(services, {b}, 24, Transfer::ToChosenCategory, 1);
    moveArticles(services, {a}, 24, Transfer::Dropped, 1);
    EXPECT_THAT(keysOf(1), ElementsAre("1|3|c"));
    EXPECT_THAT(keysOf(24), ElementsAre("1|9|z", "2|2|b", "3|1|a"));
    EXPECT_THAT(takeRecords(),
                ElementsAre("Artikel verschieben: b | PLU: 2 | Preis: 1.200,50",
                            "Artikel verschieben : a | PLU: 1 | Preis: 1.200,50", "Artikel verschieben|a||1.200,50|0"));

    // Hits of a search name no shown category, yet each category they leave stays numbered 1 to n.
    add("d", "4");
    add("y", "8", 24);
    const Id x = add("x", "7", 24);
    moveArticles(services, {x, b}, 1, Transfer::ToChosenCategory, std::nullopt);
    EXPECT_THAT(keysOf(24), ElementsAre("1|9|z", "2|1|a", "3|8|y"));
    EXPECT_THAT(keysOf(1), ElementsAre("1|3|c", "2|4|d", "3|7|x", "4|2|b"));
}

TEST_P(Catalogue, ChangesOnlyTheVatThatWasAskedFor)
{
    const Id soup = add("Suppe", "1");
    add("Salat", "2");
    changeVat(services, {soup}, {.eatIn = Vat{6, 0}});
    EXPECT_THAT(query("SELECT ProdTaxID, ProdTax, ProdTaxID2, ProdTax2 FROM tbl_artikel ORDER BY ID"),
                ElementsAre("2|7|6|0", "2|7|1|19"));
    EXPECT_THAT(takeRecords(), ElementsAre("MwSt. änderung Suppe", "MwSt.-Änderung |Suppe||1.200,50|1.200,50"));
}

TEST_P(Catalogue, ACategoryIsAddedAtTheEndAndDeletedByFreeingItsSlot)
{
    const Id id = createCategory(services, PrinterGroup::Counter, "Wirt's Bier", 255);
    changeCategory(services, id, "Bier", 65280);
    const QString slot = QString("SELECT Catname, Catcolor, \"index\", Mode FROM tbl_kategorien WHERE ID = %1").arg(id);
    EXPECT_THAT(query(slot), ElementsAre("Bier|65280|24|2"));
    EXPECT_THAT(takeRecords(), ElementsAre("Neue Warengruppe speichern Wirt's Bier", "Warengruppe ändern: Bier"));

    add("Pils", "1", id);
    add("Suppe", "3");
    deleteArticles(services, {add("Alt", "2", id)});
    deleteCategory(services, id);
    EXPECT_THAT(query(slot), ElementsAre("||24|2"));
    EXPECT_EQ(CountAllArtikel(db), 1);
    EXPECT_THAT(takeRecords(),
                ElementsAre("Löschen Artikel: Alt | EAN: 2 | Preis: 1.200,50",
                            "Artikel löschen: Pils | PLU: 1 | Preis: 1.200,50", "Warengruppe löschen: Bier",
                            "Artikel löschen|Alt||0|1.200,50", "Artikel löschen|Pils||0|1200,5"));
}

TEST_P(Catalogue, AFailureLeavesNeitherChangeNorRecord)
{
    const std::vector<Id> both{add("a", "1"), add("b", "2")};
    const std::pair<std::function<void()>, int> operations[] = {
        {[&] { createArticle(services, 1, {.name = "c", .plu = "3"}); }, 1},
        {[&] { copyArticles(services, both, 2, Transfer::Dropped); }, 2},
        {[&] { moveArticles(services, both, 3, Transfer::Dropped, 1); }, 2},
        {[&] { changeVat(services, both, {.takeAway = standardRate}); }, 2},
        {[&] { deleteArticles(services, both); }, 2},
        {[&] { deleteCategory(services, 2); }, 3},
    };
    for (const auto& [operation, auditRows] : operations) {
        const qsizetype before = services.audit.actions().size();
        expectAllOrNothing(db, operation);
        EXPECT_EQ(services.audit.actions().size(), before + auditRows);
    }
}

} // namespace
} // namespace morvel
