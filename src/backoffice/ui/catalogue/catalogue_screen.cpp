#include "backoffice/ui/catalogue/catalogue_screen.h"

#include "backoffice/catalogue/article_batches.h"
#include "backoffice/catalogue/category_slots.h"
#include "backoffice/catalogue/plu.h"
#include "backoffice/ui/catalogue/article_editor.h"
#include "backoffice/ui/catalogue/article_list.h"
#include "backoffice/ui/catalogue/category_panel.h"
#include "backoffice/ui/catalogue/transfer_bar.h"
#include "backoffice/ui/catalogue/vat_bar.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/marks.h"

#include <QCheckBox>
#include <QLineEdit>

namespace morvel {
namespace {

/// With more articles than this in the list, the editor is not prepared for a further one.
constexpr size_t mostArticlesBeforeNew = 41;

} // namespace

void CatalogueScreen::load()
{
    const std::vector<VatRate> rates = allVatRates(services.db);
    editor->setRates(rates);
    vatBar->setRates(rates);
    fillTargets();
    const Id first = firstSlotOf(categories->group());
    FillKategorieTree(first);
    chooseCategory(first);
}

void CatalogueScreen::FillKategorieTree(Id highlighted)
{
    categories->showSlots(categoriesOf(services.db, categories->group()), highlighted);
}

void CatalogueScreen::LoadKategorieHeader(Id id)
{
    categories->showHeader(findCategory(services.db, id).value_or(Category{}));
}

void CatalogueScreen::fillTargets()
{
    transferBar->setTargets(namedCategories(services.db), services.texts.GetLangText(Text::ChooseCategoryEntry));
}

void CatalogueScreen::enterCategory(Id id)
{
    currentCategory = strKatID = id;
    selectArticle(0);
    setSearchMode(SearchMode::Category);
    LoadKategorieHeader(id);
    refreshList();
    LvArtikel->scrollToTop();
}

void CatalogueScreen::chooseCategory(Id id)
{
    enterCategory(id);
    PrepareNewArtikel();
}

void CatalogueScreen::switchGroup()
{
    FillKategorieTree(0);
    enterCategory(firstSlotOf(categories->group()));
    editor->setPlu(GetFreePLU(services.db, currentCategory));
    imgDeleteArtikel->setEnabled(false);
}

void CatalogueScreen::beginNewCategory()
{
    currentCategory = 0;
    categories->highlight(0);
    categories->showHeader({});
    categories->focusName();
}

void CatalogueScreen::saveCategory()
{
    const std::optional<QString> name = categories->requireName();
    if (!name)
        return;
    if (currentCategory != 0) {
        changeCategory(services, currentCategory, *name, categories->color());
    } else {
        enterCategory(createCategory(services, categories->group(), *name, categories->color()));
        editor->clearEntry();
    }
    FillKategorieTree(currentCategory);
    fillTargets();
}

ArticleList* CatalogueScreen::shownList() const
{
    return intSearchMode == SearchMode::Category ? LvArtikel : LvArtikelSuche;
}

void CatalogueScreen::setSearchMode(SearchMode mode)
{
    vatBar->clearBoxes();
    intSearchMode = mode;
    (shownList() == LvArtikel ? LvArtikelSuche : LvArtikel)->hide();
    shownList()->show();
}

void CatalogueScreen::search(SearchMode mode)
{
    if (txtEANSearch->text().isEmpty())
        return markMissing(txtEANSearch, "Geben Sie ein, wonach gesucht wird.");
    clearMark(txtEANSearch);
    currentCategory = 0;
    categories->highlight(0);
    categories->showHeader({});
    setSearchMode(mode);
    refreshList();
}

void CatalogueScreen::refreshList()
{
    const bool searching = intSearchMode != SearchMode::Category;
    shownList()->setArticles(searching ? searchArticles(services.db, txtEANSearch->text(), intSearchMode)
                                       : listedArticlesOf(services.db, strKatID),
                             strArtOID);
    vatBar->CheckAlleArtikel->setChecked(false);
    const int count = int(shownList()->articles().size());
    setStatus(prompts.catalogueStatus(CountAllArtikel(services.db)),
              searching ? prompts.searchStatus(count) : prompts.categoryStatus(count));
}

void CatalogueScreen::chooseRow(int row)
{
    const Article& article = shownList()->articles().at(row);
    if (intSearchMode != SearchMode::Category) {
        // The name box must show the category that its save key and the delete key would act on.
        currentCategory = article.categoryId;
        categories->highlight(currentCategory);
        LoadKategorieHeader(currentCategory);
    }
    LoadArtikel(article.number);
}

void CatalogueScreen::enableOrderKeys()
{
    const int row = shownList() == LvArtikel ? LvArtikel->selectedRow() : -1;
    imgSortOben->setEnabled(row > 0);
    imgSortUnten->setEnabled(row >= 0 && row + 1 < int(LvArtikel->articles().size()));
}

void CatalogueScreen::shiftSelectedRow(int step)
{
    const int row = LvArtikel->selectedRow();
    LvArtikel->table()->moveRowTo(row, row + step);
    saveShownOrder();
}

void CatalogueScreen::saveShownOrder()
{
    // Also after a failure, so that the list never shows an order that the register does not have.
    runAction(this, [this] { SaveListOrder(services.db, LvArtikel->numbers()); });
    refreshList();
}

void CatalogueScreen::selectArticle(Id number)
{
    strArtOID = number;
    editor->setAdding(number == 0);
}

void CatalogueScreen::LoadArtikel(Id number)
{
    const std::optional<Article> article = findArticle(services.db, number);
    if (!article) {
        selectArticle(0);
        return refreshList();
    }
    editor->showArticle(*article, allVatRates(services.db));
    selectArticle(number);
    imgDeleteArtikel->setEnabled(true);
    transferBar->offerTransfers(true);
}

void CatalogueScreen::PrepareNewArtikel()
{
    if (LvArtikel->articles().size() > mostArticlesBeforeNew)
        return;
    selectArticle(0);
    shownList()->setSelectedRow(-1);
    editor->showNew(GetFreePLU(services.db, strKatID), allVatRates(services.db));
    transferBar->offerTransfers(false);
}

void CatalogueScreen::saveArticle()
{
    ArticleInput input = editor->input();
    const bool adding = strArtOID == 0;
    if (!adding && !editor->isStockEntered())
        input.stock.clear(); // the registers go on selling while the article is open here
    const ArticleProblems problems =
        adding ? createArticle(services, currentCategory, input) : changeArticle(services, strArtOID, input);
    if (!problems.empty()) {
        if (problems.front() == ArticleProblem::NoCategory)
            prompts.tellNoCategory();
        if (problems.front() == ArticleProblem::PluTaken)
            prompts.tellPluTaken(input.plu);
        return editor->mark(problems);
    }
    if (adding) {
        editor->clearEntry();
        editor->focusName();
    } else if (const std::optional<Article> saved = findArticle(services.db, strArtOID)) {
        editor->showStock(saved->stock);
    }
    vatBar->clearBoxes();
    refreshList();
}

} // namespace morvel
