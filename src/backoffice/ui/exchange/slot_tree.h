#pragma once

#include "core/records/categories.h"
#include "widgets/lists/touch_list.h"

#include <optional>

class QBoxLayout;
class QVBoxLayout;

namespace morvel {

/// The category slots of the import and export screens, free ones too, one of them highlighted. While articles are
/// dragged over it, the slot under the pointer shows in orange.
class SlotTree : public RowList<Category> {
    Q_OBJECT

public:
    explicit SlotTree(QWidget* parent = nullptr);

    /// Lists the slots in the order given, none highlighted.
    void setSlots(std::vector<Category> categories);

    /// The highlighted slot; 0 for none.
    Id highlighted() const;
    void highlight(Id id);

    /// The slot at this position of the screen.
    std::optional<Category> slotAt(const QPoint& position) const;
    /// 0 for none.
    void showDropTarget(Id id);

signals:
    void slotChosen(const morvel::Category& slot);

private:
    std::optional<Id> dropTarget;
};

/// Puts the tree at the left of `body`, as narrow as its captions allow, and gives the column to the right of it.
QVBoxLayout* besideSlotTree(QBoxLayout* body, SlotTree* tree);

} // namespace morvel
