#include "printing/ui/page_table.h"

#include "core/plain_text.h"
#include "printing/ui/page_canvas.h"

#include <algorithm>
#include <numeric>

namespace morvel {

namespace {

QString onOneLine(QString text)
{
    return text.remove(u'\r').replace(u'\n', u' ');
}

class TablePrinter {
public:
    TablePrinter(PageCanvas& page, const PageList& list, const TableStyle& style) : page(page), list(list), style(style)
    {
        page.setFont(style.fontPoints);
        measureColumns();
        shrinkToPage();
        rowHeight = page.textHeight();
    }

    double print()
    {
        openPage(style.firstTop);
        forEachRow([&](const QStringList& cells) {
            if (y >= page.height() - style.bottomMargin) {
                closePage();
                page.newPage();
                openPage(style.laterTop);
            }
            printRow(cells);
        });
        closePage();
        return y;
    }

private:
    void forEachRow(const RowTextsHandler& use) const
    {
        if (list.eachRow)
            return list.eachRow(use);
        for (const QStringList& cells : list.rows)
            use(cells);
    }

    void measureColumns()
    {
        widths = style.leastWidths;
        widths.resize(list.headers.size());
        for (std::size_t column = 0; column < widths.size(); ++column) {
            if (column >= style.leastWidths.size())
                widths[column] = page.textWidth(onOneLine(list.headers[column]));
        }
        // Row by row, so that a long list is walked once.
        forEachRow([&](const QStringList& cells) {
            for (std::size_t column = 0; column < widths.size(); ++column)
                widths[column] = std::max(widths[column], page.textWidth(onOneLine(cells.value(column))));
        });
        for (double& width : widths)
            width += style.columnPadding;
    }

    void shrinkToPage()
    {
        const double factor = (page.width() - style.left) / (right() - style.left);
        if (widths.empty() || factor >= 1)
            return;
        for (double& width : widths)
            width *= factor;
        style.textInset *= factor;
        page.setFont(style.fontPoints * factor);
    }

    double right() const { return std::accumulate(widths.begin(), widths.end(), style.left); }

    void openPage(double pageTop)
    {
        top = pageTop;
        y = top + rowHeight / 2;
        printRow(list.headers);
        page.drawLine(style.left, y, right(), y);
        y += rowHeight / 2;
    }

    void printRow(const QStringList& cells)
    {
        double x = style.left + style.textInset;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            page.print(x, y, page.FitTextWidth(onOneLine(cells.value(column)), widths[column]));
            x += widths[column];
        }
        y += 1.5 * rowHeight;
    }

    void closePage()
    {
        if (!style.boxed)
            return;
        page.drawLine(style.left, top, right(), top);
        page.drawLine(style.left, y, right(), y);
        double x = style.left;
        page.drawLine(x, top, x, y);
        for (const double width : widths) {
            x += width;
            page.drawLine(x, top, x, y);
        }
    }

    PageCanvas& page;
    const PageList& list;
    TableStyle style;
    std::vector<double> widths;
    double rowHeight = 0;
    double top = 0;
    double y = 0;
};

} // namespace

double printTable(PageCanvas& page, const PageList& list, const TableStyle& style)
{
    return TablePrinter(page, list, style).print();
}

} // namespace morvel
