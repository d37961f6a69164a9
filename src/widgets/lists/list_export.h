#pragma once

#include "core/csv.h"

#include <QString>

namespace morvel {

class TouchList;

/// What of a list goes into its file. The default is every column of every row.
struct CsvForm {
    bool withoutFirstColumn = false;
    bool tickedRowsOnly = false;
    const TouchList* totals = nullptr; ///< its first row becomes the last line
    CsvLineEnd lineEnd = CsvLineEnd::Separator;
    CsvQuoting quoting = CsvQuoting::None;
};

/// Writes the headers and then the rows, in the order and with the texts shown. Throws when that fails.
void ExportListViewCSV(const QString& path, const TouchList& list, const CsvForm& form = {});

} // namespace morvel
