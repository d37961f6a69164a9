#pragma once

#include "core/records/categories.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace morvel {

class TouchButton;
class TouchList;

/// The catalogue's left column: the name and colour of one category, the slots of a group, and the two group keys.
class CategoryPanel : public QWidget {
    Q_OBJECT

public:
    /// `plainColour` is the key colour of a category that has none of its own.
    explicit CategoryPanel(const QColor& plainColour, QWidget* parent = nullptr);

    PrinterGroup group() const;

    /// Lists the slots and highlights the one with that ID, if any.
    void showSlots(std::vector<Category> categories, Id highlighted);
    void highlight(Id id);

    /// Shows a category's name and colour; `Category{}` empties both.
    void showHeader(const Category& category);
    void focusName();

    /// The name as typed; a blank one is marked and gives nothing.
    std::optional<QString> requireName();
    StoredColor color() const;

    /// The slot at this position of the screen.
    std::optional<Category> slotAt(const QPoint& position) const;

    /// Colours the slot on which dragged articles would land; 0 for none.
    void showDropTarget(Id id);

    TouchButton* const cmdNewWG;
    TouchButton* const imgSaveGW;

signals:
    void groupChosen();
    void slotChosen(morvel::Id id);

private:
    class Model;

    QLayout* arrangeHeader();
    QLayout* arrangeGroupKeys();
    void showColour(const QColor& colour);

    QColor plainColour;
    QColor shownColour;
    Id dropTarget = 0;
    QLineEdit* txtWGName;
    QLabel* lblFarbe;
    TouchButton* imgFarbe;
    TouchButton* cmbCatMode1;
    TouchButton* cmbCatMode2;
    TouchList* TvwBestell;
    Model* slotModel;
};

} // namespace morvel
