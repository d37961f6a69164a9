#pragma once

#include "backoffice/catalogue/article_search.h"
#include "backoffice/ui/catalogue/catalogue_prompts.h"
#include "widgets/office/office_screen.h"

class QLineEdit;

namespace morvel {

class ArticleEditor;
class ArticleList;
class CategoryPanel;
class TransferBar;
class VatBar;

/// The article catalogue: categories on the left, the articles of one of them or of a search on the right, and the
/// editor below. It is built in catalogue_screen_layout.cpp; catalogue_screen_batches.cpp works on several articles at
/// once.
class CatalogueScreen : public OfficeScreen {
    Q_OBJECT

public:
    explicit CatalogueScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Action = void (CatalogueScreen::*)();

    void buildStrip();
    void buildBody();
    void connectPanels();
    void connectList(ArticleList* list);
    /// Runs the action, guarded, when the key is clicked.
    void bind(QAbstractButton* key, Action action);

    // Categories
    void FillKategorieTree(Id highlighted);
    void LoadKategorieHeader(Id id);
    void fillTargets();
    void enterCategory(Id id);
    void chooseCategory(Id id);
    void switchGroup();
    void beginNewCategory();
    void saveCategory();

    // Lists
    ArticleList* shownList() const;
    void setSearchMode(SearchMode mode);
    void search(SearchMode mode);
    void refreshList();
    void chooseRow(int row);
    void enableOrderKeys();
    void shiftSelectedRow(int step);
    void saveShownOrder();

    // Editor
    void selectArticle(Id number);
    void LoadArtikel(Id number);
    void PrepareNewArtikel();
    void saveArticle();

    // Several articles at once
    void duplicateSelected();
    void copyTicked();
    void moveTicked();
    void dropTicked(const QPoint& position);
    void deleteTicked();
    void deleteAll();
    void deleteCurrentCategory();
    void applyVat();
    /// The category whose order a move must mend; a search shows none as a whole.
    std::optional<Id> shownCategory() const;

    const Services& services;
    CataloguePrompts prompts;
    CategoryPanel* categories;
    ArticleList* LvArtikel;
    ArticleList* LvArtikelSuche;
    VatBar* vatBar;
    TransferBar* transferBar;
    ArticleEditor* editor;
    QLineEdit* txtEANSearch;
    TouchButton* imgDeleteArtikel = nullptr;
    TouchButton* imgSortOben = nullptr;
    TouchButton* imgSortUnten = nullptr;

    Id currentCategory = 0; ///< 0 while a new one is entered, and in a search until a hit is chosen
    Id strKatID = 0;        ///< the category of `LvArtikel`, which a search leaves alone
    Id strArtOID = 0;       ///< the article in the editor; with 0, saving adds one
    SearchMode intSearchMode = SearchMode::Category; ///< an enum
};

} // namespace morvel
