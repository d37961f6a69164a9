#pragma once

#include "printing/document_builder.h"
#include "printing/print_result.h"

#include <QStringList>

#include <vector>

// Reports on the receipt printer of [DRUCKER] BerichtPrint, under the company's header.

namespace morvel {

class Devices;

/// A report as the texts that its list shows.
struct ReportList {
    QString title;                 ///< "" for none
    std::vector<QStringList> rows; ///< the cells to print; a list's hidden key column is not among them
    bool withLogo = true;
};

/// The layout gives each cell a width and "l" or "r", as in "28l|14r". A longer text is cut, and cells beyond the
/// layout are left out.
PrintResult PrintListViewBon(Devices& devices, const ReportList& list, const QString& layout);

/// Each row's first cell is its label, and the others are values, which are never cut.
PrintResult PrintStatListBon(Devices& devices, const ReportList& list, PrintMode font = PrintMode::Normal);

} // namespace morvel
