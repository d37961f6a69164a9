#pragma once

#include "widgets/lists/touch_list.h"

#include <utility>

namespace morvel {

/// What stands under one column of a list: the column's header, and the text that the totals give it.
template <typename Total>
using TotalUnder = std::pair<QString, std::function<QString(const Total&)>>;

/// Makes `totals` stand under `above`: no header, the same columns shown and as wide, scrolled sideways with it.
void followColumns(TouchList& totals, const TouchList& above);

/// The one row under a list that adds it up. Its cells stand under the columns that they add up, and export and print
/// take it as their totals (`CsvForm::totals`, `ListPrint::totals`).
template <typename Total>
class TotalsRow : public RowList<Total> {
public:
    /// Each column of `above` whose header `under` names shows that text; the others stay empty.
    TotalsRow(const QString& name, const TouchList& above, const std::vector<TotalUnder<Total>>& under)
        : RowList<Total>(name, columnsUnder(above, under))
    {
        followColumns(*this, above);
    }

    void setTotal(Total total) { this->setRows({std::move(total)}); }

private:
    static std::vector<ListColumn<Total>> columnsUnder(const TouchList& above,
                                                       const std::vector<TotalUnder<Total>>& under)
    {
        std::vector<ListColumn<Total>> columns;
        for (const TableModelBase::Heading& heading : above.table()->headings()) {
            ListColumn<Total> column{heading.text, [](const Total&) { return QString(); }, heading.mode,
                                     heading.stretch, heading.alignment};
            for (const auto& [header, text] : under) {
                if (header == heading.text)
                    column.text = text;
            }
            columns.push_back(std::move(column));
        }
        return columns;
    }
};

} // namespace morvel
