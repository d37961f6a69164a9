#include "widgets/lists/list_export.h"

#include "widgets/lists/touch_list.h"

namespace morvel {

void ExportListViewCSV(const QString& path, const TouchList& list, const CsvForm& form)
{
    const TableModelBase& table = *list.table();
    const int firstColumn = form.withoutFirstColumn ? 1 : 0;
    std::vector<QStringList> lines = {table.headerTexts().mid(firstColumn)};
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!form.tickedRowsOnly || table.isChecked(row))
            lines.push_back(table.rowTexts(row).mid(firstColumn));
    }
    if (form.totals && form.totals->table()->rowCount() > 0)
        lines.push_back(form.totals->table()->rowTexts(0).mid(firstColumn));
    writeCsv(path, lines, form.lineEnd, form.quoting);
}

} // namespace morvel
