#include "widgets/lists/totals_row.h"

#include <QHeaderView>

namespace morvel {

void followColumns(TouchList& totals, const TouchList& above)
{
    totals.horizontalHeader()->hide();
    totals.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals.setFixedHeight(totals.verticalHeader()->defaultSectionSize() + 4);
    totals.followColumnsOf(above);
}

} // namespace morvel
