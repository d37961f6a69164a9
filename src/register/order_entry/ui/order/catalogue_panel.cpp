#include "register/order_entry/ui/order/catalogue_panel.h"

#include "core/records/articles.h"
#include "core/records/categories.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>

#include <QFontInfo>

namespace morvel {
namespace {

/// The free-item key has the first slot of the category grid.
constexpr int firstCategorySlot = 1;

} // namespace

CataloguePanel::CataloguePanel(const Services& services, QWidget* parent)
    : QWidget(parent), services(services), pbCat1Group(named<KeyGrid>("pbCat1Group", "cmdCat1", 1, 1)),
      pbCat1Prod(named<KeyGrid>("pbCat1Prod", "cmdArtikel", 1, 1)), cmdFreiProd(new TouchButton("cmdFreiProd")),
      cmdBack(new TouchButton("cmdBack", "zurück", "back"))
{
    keyColumn(this)->setSpacing(3 * keyGap);
    for (KeyGrid* grid : {pbCat1Group, pbCat1Prod}) {
        grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout()->addWidget(grid);
    }
    pbCat1Group->place(cmdFreiProd, 0);
    pbCat1Prod->place(cmdBack, 0);
    for (TouchButton* key : {cmdFreiProd, cmdBack})
        key->setFace(colours::darkGrey);

    connect(cmdFreiProd, &TouchButton::clicked, this, &CataloguePanel::freeItemRequested);
    connect(cmdBack, &TouchButton::clicked, this, [this] {
        ClearArtikelButtons();
        showArticles(false);
    });
    connect(pbCat1Group, &KeyGrid::keyClicked, this, &CataloguePanel::pressCategory);
    connect(pbCat1Prod, &KeyGrid::keyClicked, this, [this](int slot) {
        const std::size_t place = slot - firstArticleSlot();
        if (place < articles.size() && !articles[place].caption.isEmpty())
            emit articleChosen(articles[place].id);
    });
}

void CataloguePanel::load(const Appearance& appearance)
{
    const Settings& settings = services.settings;
    look = appearance;
    stacked = settings.number(setting::ArtikelPosition) != 0;
    setFontSize(this, look.intKassenBtnFont);
    pbCat1Group->setGrid(settings.number(setting::WGTasteSpalten), settings.number(setting::WGTasteZeilen));
    pbCat1Prod->setGrid(settings.number(setting::ArtTasteSpalten), settings.number(setting::ArtTasteZeilen));
    cmdBack->setVisible(!stacked);
    pbCat1Prod->key(0)->setVisible(stacked);
    // The first article is on key 1, with or without the back key before it.
    for (int slot = 0; slot < pbCat1Prod->count(); ++slot)
        pbCat1Prod->key(slot)->setObjectName(indexedName("cmdArtikel", slot + 1 - firstArticleSlot()));

    categories.clear();
    label(pbCat1Group, categories, firstCategorySlot);
    ClearArtikelButtons();
    showArticles(false);
}

void CataloguePanel::showGroup(PrinterGroup group)
{
    intKategorieMode = group;
    const bool drinks = group == PrinterGroup::Counter;
    cmdFreiProd->setText(drinks ? "sonstige Getränke" : "sonstige Speisen");
    cmdFreiProd->setIconName(drinks ? "drink" : "food");
    LoadKategorien();
    const Id first = categories.empty() ? 0 : categories.front().id;
    // Sharing their place, the article keys stay hidden until a category key is tapped, which mostly reads its own.
    if (stacked)
        LoadArtikelButtons(first);
    else
        hiddenCategory = first;
    showArticles(false);
}

void CataloguePanel::LoadKategorien()
{
    categories.clear();
    for (const Category& category : categoriesOf(services.db, intKategorieMode))
        categories.push_back({category.id, category.name, category.color});
    label(pbCat1Group, categories, firstCategorySlot);
}

void CataloguePanel::LoadArtikelButtons(Id categoryId)
{
    const std::vector<Article> found = articlesOf(services.db, categoryId);
    hiddenCategory.reset();
    articles.clear();
    for (const Article& article : found)
        articles.push_back({article.number, article.name, article.color});
    label(pbCat1Prod, articles, firstArticleSlot());
}

void CataloguePanel::ClearArtikelButtons()
{
    hiddenCategory.reset();
    articles.clear();
    label(pbCat1Prod, articles, firstArticleSlot());
}

void CataloguePanel::label(KeyGrid* grid, const std::vector<Entry>& entries, int firstSlot)
{
    // Unused keys step back, so that the eye finds the others.
    const QColor unused = blend(look.lngBackColor2, look.lngBackColor, 0.3);
    for (int slot = firstSlot; slot < grid->count(); ++slot) {
        const std::size_t place = slot - firstSlot;
        const Entry entry = place < entries.size() ? entries[place] : Entry{};
        const QColor face = entry.color ? colourFromNumber(*entry.color) : look.lngBackColor;
        TouchButton* key = grid->key(slot);
        key->setText(entry.caption);
        key->setFace(entry.caption.isEmpty() ? unused : face);
        key->setTextColour(look.lngForeColor);
    }
    // One size for the grid where that fits, and never smaller than a line of the order list.
    QFont listLine = font();
    listLine.setPointSize(look.intKassenTextFont);
    grid->setEvenCaptions(QFontInfo(listLine).pixelSize());
}

void CataloguePanel::pressCategory(int slot)
{
    const std::size_t place = slot - firstCategorySlot;
    if (place >= categories.size()) {
        // A key without a category brings up the articles of the group's first one.
        if (hiddenCategory && !runAction(this, [&] { LoadArtikelButtons(*hiddenCategory); }))
            return;
        return showArticles(true);
    }
    const Id category = categories[place].id;
    if (!runAction(this, [&] { LoadArtikelButtons(category); }))
        return;
    showArticles(true);
    emit categoryChosen(category);
}

void CataloguePanel::showArticles(bool articlesInFront)
{
    pbCat1Group->setVisible(stacked || !articlesInFront);
    pbCat1Prod->setVisible(stacked || articlesInFront);
}

} // namespace morvel
