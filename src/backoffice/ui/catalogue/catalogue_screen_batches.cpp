#include "backoffice/catalogue/article_batches.h"
#include "backoffice/catalogue/category_slots.h"
#include "backoffice/ui/catalogue/article_editor.h"
#include "backoffice/ui/catalogue/article_list.h"
#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "backoffice/ui/catalogue/category_panel.h"
#include "backoffice/ui/catalogue/transfer_bar.h"
#include "backoffice/ui/catalogue/vat_bar.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "widgets/dialogs/hourglass.h"

#include <algorithm>

namespace morvel {

void CatalogueScreen::duplicateSelected()
{
    if (currentCategory == 0 || strArtOID == 0 || !prompts.confirmDuplicate())
        return;
    duplicateArticle(services, strArtOID);
    refreshList();
}

void CatalogueScreen::copyTicked()
{
    const std::optional<Category> target = transferBar->requireTarget();
    const std::vector<Id> ticked = shownList()->tickedNumbers();
    if (!target || ticked.empty() || !prompts.confirmCopy(int(ticked.size()), target->name))
        return;
    const int count =
        withHourglass([&] { return copyArticles(services, ticked, target->id, Transfer::ToChosenCategory); });
    refreshList();
    prompts.tellCopied(count, target->name);
}

void CatalogueScreen::moveTicked()
{
    const std::optional<Category> target = transferBar->requireTarget();
    const std::vector<Id> ticked = shownList()->tickedNumbers();
    if (!target || ticked.empty() || !prompts.confirmMove(int(ticked.size()), target->name))
        return;
    const int count = withHourglass(
        [&] { return moveArticles(services, ticked, target->id, Transfer::ToChosenCategory, shownCategory()); });
    refreshList();
    prompts.tellMoved(count, target->name);
}

void CatalogueScreen::dropTicked(const QPoint& position)
{
    const std::optional<Category> target = categories->slotAt(position);
    const std::vector<Id> ticked = shownList()->tickedNumbers();
    if (!target || currentCategory == 0 || ticked.empty())
        return;
    const QString caption = slotCaption(*target);
    const DropChoice choice =
        prompts.askAboutDrop(int(ticked.size()), GetKategorieName(services.db, currentCategory), caption);
    if (choice == DropChoice::Copy) {
        const int count = withHourglass([&] { return copyArticles(services, ticked, target->id, Transfer::Dropped); });
        refreshList();
        prompts.tellDroppedCopies(count, caption);
    } else if (choice == DropChoice::Move) {
        withHourglass([&] { moveArticles(services, ticked, target->id, Transfer::Dropped, shownCategory()); });
        refreshList();
    }
}

void CatalogueScreen::deleteTicked()
{
    const std::vector<Id> ticked = shownList()->tickedNumbers();
    if (prompts.confirmDelete(int(ticked.size())))
        withHourglass([&] { deleteArticles(services, ticked); });
    selectArticle(0);
    vatBar->clearBoxes();
    refreshList();
}

void CatalogueScreen::deleteAll()
{
    if (currentCategory == 0)
        return prompts.tellNoCategory();
    if (prompts.confirmDeleteAll()) {
        withHourglass([this] { deleteArticlesOf(services, currentCategory); });
        selectArticle(0);
        vatBar->clearBoxes();
    }
    refreshList();
}

void CatalogueScreen::deleteCurrentCategory()
{
    if (currentCategory == 0)
        return prompts.tellNoCategory();
    if (prompts.confirmDeleteCategory()) {
        withHourglass([this] { deleteCategory(services, currentCategory); });
        selectArticle(0);
        vatBar->clearBoxes();
        LoadKategorieHeader(currentCategory);
        fillTargets();
    }
    FillKategorieTree(0);
    refreshList();
}

void CatalogueScreen::applyVat()
{
    const VatChange vat = vatBar->change();
    if (!vat.takeAway && !vat.eatIn)
        return;
    const std::vector<Id> ticked = shownList()->tickedNumbers();
    withHourglass([&] { changeVat(services, ticked, vat); });
    // Otherwise the editor's next save would bring the old VAT back.
    if (std::ranges::count(ticked, strArtOID) > 0)
        editor->showVat(vat, allVatRates(services.db));
    vatBar->clearBoxes();
    refreshList();
}

std::optional<Id> CatalogueScreen::shownCategory() const
{
    return intSearchMode == SearchMode::Category ? std::optional(strKatID) : std::nullopt;
}

} // namespace morvel
