#pragma once

#include "core/records/ingredients.h"
#include "core/records/line_extras.h"
#include "widgets/lists/touch_list.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace morvel {

struct OrderLine;
struct Register;
class KeyGrid;
class TouchButton;

/// The panel "FrameZutaten" of the details dialog: a line's data and the ingredients chosen for it. It stores nothing.
class IngredientPanel : public QWidget {
    Q_OBJECT

public:
    explicit IngredientPanel(Register& reg, QWidget* parent = nullptr);

    void load(const OrderLine& line);
    IngredientChoices choices() const;

signals:
    void saveRequested();
    void cancelRequested();

private:
    struct Entry {
        IngredientChoice choice;
        QString name;
    };

    QLayout* buildLineData();
    void connectKeys();
    void showLineData(const OrderLine& line);
    void offerPrices(const Ingredient& ingredient);
    void pressWord(IngredientUse word);
    void setPendingWord(IngredientUse word);
    void pressPrice(int index);
    void removeSelected();

    Register& reg;
    QLabel* txtPreis;
    QLabel* txtHHPreis;
    QLabel* txtMenge;
    QLabel* txtTax;
    RowList<Entry>* lvDefault;
    TouchButton* cmdZutatenText1;
    TouchButton* cmdZutatenText2;
    TouchButton* cmdZutatenDelete;
    KeyGrid* priceKeys;
    KeyGrid* pbZutaten;
    std::vector<Ingredient> offered;
    std::optional<Ingredient> pending;
    IngredientUse pendingWord = IngredientUse::Plain;
};

} // namespace morvel
