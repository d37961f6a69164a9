#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace morvel {

class PageCanvas;

/// Hands a row's texts over.
using RowTextsHandler = std::function<void(const QStringList&)>;

/// A list as the texts that it shows.
struct PageList {
    QStringList headers;
    std::vector<QStringList> rows;
    /// For a list too long to hold: hands every row over in its order, anew each time it is called, in place of
    /// `rows`.
    std::function<void(const RowTextsHandler&)> eachRow = {};
};

/// Where and how a table lies on its pages, in twips.
struct TableStyle {
    double left = 0;
    double textInset = 0;     ///< from a column's left border to its text
    double columnPadding = 0; ///< added to the column's widest text
    double firstTop = 0;
    double laterTop = 0;
    double bottomMargin = 0;
    double fontPoints = 0;
    bool boxed = false;
    std::vector<double> leastWidths; ///< by column; where one is missing, the header's width
};

/// Prints the list with its headers on each page and returns the height at which it ends. A table that is wider than
/// the page is printed smaller, so that no column is lost.
double printTable(PageCanvas& page, const PageList& list, const TableStyle& style);

} // namespace morvel
