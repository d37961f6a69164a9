#pragma once

#include "core/records/ingredients.h"
#include "widgets/office/list_editor_screen.h"

#include <vector>

namespace morvel {

/// An ingredient with its running number in the list.
struct ListedIngredient : Ingredient {
    int place = 0;
};

/// `of_frmZutaten`: the ingredients of food and of drinks, each with up to four prices.
class IngredientsScreen : public ListEditorScreen<ListedIngredient> {
public:
    explicit IngredientsScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    std::vector<ListedIngredient> readRecords() override;
    void showRecord(const ListedIngredient& ingredient) override;
    bool saveRecord(ListedIngredient ingredient) override;
    bool deleteRecord(const ListedIngredient& ingredient) override;

private:
    PrinterGroup shownGroup() const;

    const Services& services;
    QLineEdit* txtZutName;
    std::vector<QLineEdit*> priceBoxes;
};

} // namespace morvel
