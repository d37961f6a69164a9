#include "backoffice/ui/exchange/slot_tree.h"

#include "backoffice/catalogue/category_slots.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QHeaderView>

#include <algorithm>

namespace morvel {
namespace {

constexpr QColor dropColour = colourFromNumber(33023);
constexpr int leastTreeWidth = 180;
constexpr int mostTreeWidth = 300;

} // namespace

QVBoxLayout* besideSlotTree(QBoxLayout* body, SlotTree* tree)
{
    auto* row = new QHBoxLayout;
    body->addLayout(row, 1);
    tree->setMinimumWidth(leastTreeWidth);
    tree->setMaximumWidth(mostTreeWidth);
    row->addWidget(tree, 1);
    auto* right = new QVBoxLayout;
    row->addLayout(right, 4);
    return right;
}

SlotTree::SlotTree(QWidget* parent)
    : RowList<Category>("TvwBestell", {{"", [](const Category& slot) { return slotCaption(slot); }, SortMode::Text, 1}},
                        parent)
{
    horizontalHeader()->hide();
    setAlternatingRowColors(false);
    rowModel().setRowLook([this](const Category& slot) {
        if (dropTarget && slot.id == *dropTarget)
            return RowLook{dropColour, colours::white};
        return slot.isFree() ? RowLook{.text = colours::grey} : RowLook{};
    });
    connect(this, &TouchList::rowChosen, this, [this](int row) { emit slotChosen(rows()[row]); });
}

void SlotTree::setSlots(std::vector<Category> categories)
{
    setRows(std::move(categories));
}

Id SlotTree::highlighted() const
{
    return selected() ? selected()->id : 0;
}

void SlotTree::highlight(Id id)
{
    selectWhere([id](const Category& slot) { return slot.id == id; });
}

std::optional<Category> SlotTree::slotAt(const QPoint& position) const
{
    const QPoint point = viewport()->mapFromGlobal(position);
    const int row = viewport()->rect().contains(point) ? rowAt(point.y()) : -1;
    return row < 0 ? std::nullopt : std::optional(rows()[row]);
}

void SlotTree::showDropTarget(Id id)
{
    const std::optional<Id> target = id > 0 ? std::optional(id) : std::nullopt;
    if (std::exchange(dropTarget, target) != target)
        viewport()->update();
}

} // namespace morvel
