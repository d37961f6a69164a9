#include "backoffice/catalogue/plu.h"
#include "backoffice/ui/catalogue/article_editor.h"
#include "backoffice/ui/catalogue/article_list.h"
#include "backoffice/ui/catalogue/catalogue_screen.h"
#include "backoffice/ui/catalogue/category_panel.h"
#include "backoffice/ui/catalogue/transfer_bar.h"
#include "backoffice/ui/catalogue/vat_bar.h"
#include "core/services.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int compactFontSize = 10;
constexpr int roomyFontSize = 11;
constexpr int roomyWidth = 1200;
constexpr int fingerHeight = 40;
constexpr int gap = 6;
constexpr int leastCategoryWidth = 160;
constexpr int mostCategoryWidth = 320;
constexpr int articleShare = 4;
constexpr int leastSearchWidth = 110;
constexpr int mostSearchWidth = 320;

} // namespace

CatalogueScreen::CatalogueScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmMain", {}, parent), services(services), prompts(this, services.texts),
      categories(new CategoryPanel(appearanceOf(services.settings).lngBackColor)),
      LvArtikel(new ArticleList("LvArtikel", ArticleList::Content::Category, services.texts)),
      LvArtikelSuche(new ArticleList("LvArtikelSuche", ArticleList::Content::SearchHits, services.texts)),
      vatBar(new VatBar), transferBar(new TransferBar),
      editor(new ArticleEditor(appearanceOf(services.settings).lngBackColor, transferBar)),
      txtEANSearch(makeEntryBox("txtEANSearch"))
{
    buildStrip();
    buildBody();
    connectPanels();
    connectList(LvArtikel);
    connectList(LvArtikelSuche);
    setFontSize(this, compactFontSize);
    TranslateForm(this, services.texts);
}

void CatalogueScreen::resizeEvent(QResizeEvent*)
{
    const bool roomy = width() >= roomyWidth;
    setFontSize(this, roomy ? roomyFontSize : compactFontSize);
    // A wide screen has room for finger-high boxes and ticks; the smallest one needs each pixel. The type stays, so
    // that the screen can be made small again.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control))
            control->setMinimumHeight(roomy ? fingerHeight : 0);
    }
}

void CatalogueScreen::buildStrip()
{
    txtEANSearch->setPlaceholderText("Artikel suchen");
    txtEANSearch->setMinimumWidth(leastSearchWidth);
    txtEANSearch->setMaximumWidth(mostSearchWidth);
    addTool(txtEANSearch);
    const auto addSearchKey = [this](const KeySpec& spec, SearchMode mode) {
        auto* key = new TouchButton(spec.name, spec.caption, spec.icon);
        addTool(key);
        onTap(key, this, [this, mode] { search(mode); });
        return key;
    };
    addSearchKey({"imgPLUsuche", "PLU"}, SearchMode::Plu)->setToolTip("nach der PLU suchen");
    TouchButton* imgTextsuche = addSearchKey({"imgTextsuche", "Text"}, SearchMode::Name);
    imgTextsuche->setToolTip("im Artikelnamen suchen");
    connect(txtEANSearch, &QLineEdit::returnPressed, imgTextsuche, &TouchButton::click);

    const auto add = [this](const KeySpec& spec, const QString& tip, std::function<void()> action) {
        TouchButton* key = addKey(spec, std::move(action));
        key->setToolTip(tip);
        return key;
    };
    add({"imgNeuartikel", "Artikel", "plus"}, "neuer Artikel", [this] {
        PrepareNewArtikel();
        vatBar->clearBoxes();
    });
    imgSortOben = add({"imgSortOben", {}, "up"}, "verschieben nach oben", [this] { shiftSelectedRow(-1); });
    imgSortUnten = add({"imgSortUnten", {}, "down"}, "verschieben nach unten", [this] { shiftSelectedRow(1); });
    imgDeleteArtikel =
        add({"imgDeleteArtikel", "Artikel", "delete"}, "markierte Artikel löschen", [this] { deleteTicked(); });
    TouchButton* imgDeleteAlleArtikel = add({"imgDeleteAlleArtikel", " alle Artikel", "delete"},
                                            "alle Artikel der Warengruppe löschen", [this] { deleteAll(); });
    TouchButton* imgDeleteGW =
        add({"imgDeleteGW", "Waren gruppe", "delete"}, "Warengruppe löschen", [this] { deleteCurrentCategory(); });
    for (TouchButton* key : {imgDeleteArtikel, imgDeleteAlleArtikel, imgDeleteGW})
        key->setTextColour(colours::danger);
}

void CatalogueScreen::buildBody()
{
    auto* row = new QHBoxLayout;
    auto* articles = new QVBoxLayout;
    body()->addLayout(row);
    row->setSpacing(gap + 2);
    row->addWidget(categories, 1);
    row->addLayout(articles, articleShare);
    categories->setMinimumWidth(leastCategoryWidth);
    categories->setMaximumWidth(mostCategoryWidth);

    articles->setSpacing(gap);
    articles->addWidget(LvArtikel, 1);
    articles->addWidget(LvArtikelSuche, 1);
    articles->addWidget(vatBar);
    articles->addWidget(editor);
    LvArtikelSuche->hide();
}

void CatalogueScreen::connectPanels()
{
    bind(categories->cmdNewWG, &CatalogueScreen::beginNewCategory);
    bind(categories->imgSaveGW, &CatalogueScreen::saveCategory);
    connect(categories, &CategoryPanel::groupChosen, this, [this] { runAction(this, [this] { switchGroup(); }); });
    connect(categories, &CategoryPanel::slotChosen, this,
            [this](Id id) { runAction(this, [&] { chooseCategory(id); }); });

    bind(vatBar->cmdTaxDone, &CatalogueScreen::applyVat);
    connect(vatBar->CheckAlleArtikel, &QCheckBox::toggled, this,
            [this](bool on) { shownList()->table()->setAllChecked(on); });

    bind(transferBar->cmdSave, &CatalogueScreen::saveArticle);
    bind(transferBar->cmdInsertNewArtikel, &CatalogueScreen::duplicateSelected);
    bind(transferBar->cmdInsertNewArtikelCat, &CatalogueScreen::copyTicked);
    bind(transferBar->imgVerschWG, &CatalogueScreen::moveTicked);
    connect(editor, &ArticleEditor::submitted, transferBar->cmdSave, &TouchButton::click);
    onTap(editor->imgEANgenerieren, this, [this] { editor->setPlu(GetFreePLU(services.db, currentCategory)); });
}

void CatalogueScreen::connectList(ArticleList* list)
{
    connect(list, &TouchList::rowChosen, this, [this](int row) { runAction(this, [&] { chooseRow(row); }); });
    connect(list, &TouchList::rowDragged, this, [this] { runAction(this, [this] { saveShownOrder(); }); });
    connect(list, &TouchList::selectedRowChanged, this, &CatalogueScreen::enableOrderKeys);
    connect(list->model(), &QAbstractItemModel::layoutChanged, this, &CatalogueScreen::enableOrderKeys);
    connect(list->table(), &TableModelBase::checkChanged, this, [this](int, bool ticked) {
        if (ticked)
            imgDeleteArtikel->setEnabled(true);
    });

    connect(list, &ArticleList::draggedOutside, this, [this](const QPoint& position) {
        const Id target = categories->slotAt(position).value_or(Category{}).id;
        categories->showDropTarget(target == currentCategory ? 0 : target);
    });
    connect(list, &ArticleList::dragOutsideEnded, this, [this] { categories->showDropTarget(0); });
    connect(list, &ArticleList::droppedOutside, this,
            [this](const QPoint& position) { runAction(this, [&] { dropTicked(position); }); });
}

void CatalogueScreen::bind(QAbstractButton* key, Action action)
{
    onTap(key, this, [this, action] { (this->*action)(); });
}

} // namespace morvel
