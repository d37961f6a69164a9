#include "widgets/lists/totals_row.h"

#include <QHeaderView>
#include <QScrollBar>

namespace morvel {

void followColumns(TouchList& totals, const TouchList& above)
{
    totals.horizontalHeader()->hide();
    totals.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals.setFixedHeight(totals.verticalHeader()->defaultSectionSize() + 4);
    for (int column = 0; column < above.table()->columnCount(); ++column)
        totals.setColumnHidden(column, above.isColumnHidden(column));
    // A column that is hidden is resized to nothing.
    QObject::connect(above.horizontalHeader(), &QHeaderView::sectionResized, &totals,
                     [&totals](int column, int, int width) {
                         totals.setColumnHidden(column, width == 0);
                         if (width > 0)
                             totals.setColumnWidth(column, width);
                     });
    QObject::connect(above.horizontalScrollBar(), &QScrollBar::valueChanged, totals.horizontalScrollBar(),
                     &QScrollBar::setValue);
}

} // namespace morvel
