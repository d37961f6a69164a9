#pragma once

#include "core/db/value.h"
#include "core/records/printer_group.h"
#include "core/records/stored_color.h"
#include "widgets/look/appearance.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace morvel {

struct Services;
class KeyGrid;
class TouchButton;

/// The category keys and the article keys: in one place by turns, or one above the other. The keys are made once
/// and only get new captions.
class CataloguePanel : public QWidget {
    Q_OBJECT

public:
    explicit CataloguePanel(const Services& services, QWidget* parent = nullptr);

    /// Builds the grids that the settings ask for, with empty keys.
    void load(const Appearance& appearance);

    /// Shows the group's categories, and the articles of its first one once they are in view.
    void showGroup(PrinterGroup group);
    PrinterGroup group() const { return intKategorieMode; }

signals:
    void freeItemRequested();
    /// A category key has brought up these articles.
    void categoryChosen(morvel::Id categoryId);
    void articleChosen(morvel::Id articleNumber);

private:
    /// What stands on a key.
    struct Entry {
        Id id = 0;
        QString caption;
        StoredColor color;
    };

    void LoadKategorien();
    void LoadArtikelButtons(Id categoryId);
    void ClearArtikelButtons();
    void label(KeyGrid* grid, const std::vector<Entry>& entries, int firstSlot);
    void pressCategory(int slot);
    void showArticles(bool articlesInFront);
    /// The back key takes the first slot when the two grids share their place.
    int firstArticleSlot() const { return stacked ? 0 : 1; }

    const Services& services;
    Appearance look;
    bool stacked = false;
    PrinterGroup intKategorieMode = PrinterGroup::Kitchen; ///< an enum: the kitchen's categories or the counter's
    KeyGrid* pbCat1Group;
    KeyGrid* pbCat1Prod;
    TouchButton* cmdFreiProd;
    TouchButton* cmdBack;
    std::vector<Entry> categories;
    std::vector<Entry> articles;
    /// The category whose articles the hidden article keys stand for but have not read yet.
    std::optional<Id> hiddenCategory;
};

} // namespace morvel
