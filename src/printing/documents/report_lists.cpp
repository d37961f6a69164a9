#include "printing/documents/report_lists.h"

#include "core/plain_text.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"

#include <algorithm>
#include <functional>

namespace morvel {

namespace {

constexpr int labelWidth = 28;
constexpr int valueWidth = 13;

QString laidOutRow(const QStringList& cells, const QStringList& columns)
{
    QString text;
    for (qsizetype place = 0; place < std::min(cells.size(), columns.size()); ++place) {
        const QString& column = columns[place];
        const int width = std::max(column.left(column.size() - 1).toInt(), 0);
        const QString cell = oneLine(withoutCommands(cells[place])).left(width);
        text += column.endsWith(u'l') ? cell.leftJustified(width) : cell.rightJustified(width);
    }
    return text;
}

QString labelledRow(const QStringList& cells)
{
    QString text = oneLine(withoutCommands(cells.value(0))).left(labelWidth).leftJustified(labelWidth);
    for (const QString& value : cells.mid(1)) {
        if (!value.isEmpty())
            text += oneLine(withoutCommands(value)).rightJustified(valueWidth);
    }
    return text;
}

void writeTop(DocumentBuilder& out, const ReportList& list)
{
    TextBlock header = loadCompanyHeader(out.services());
    header.text = withoutLeadingBlanks(header.text);
    writeCompanyHeader(out.start().logo(list.withLogo ? out.printer().topLogo : Logo{}), header);
    out.feed();
    if (!list.title.isEmpty())
        out.left().titleFont().text(list.title).bareLineFeed().normal().feed();
    out.left();
}

void writeRows(DocumentBuilder& out, const ReportList& list, const std::function<QString(const QStringList&)>& textOf)
{
    for (const QStringList& cells : list.rows)
        out.text(textOf(cells)).bareLineFeed();
    out.normal().feed().cut();
}

} // namespace

PrintResult PrintListViewBon(Devices& devices, const ReportList& list, const QString& layout)
{
    const QStringList columns = layout.split(u'|');
    const auto write = [&](DocumentBuilder& out) {
        writeTop(out, list);
        writeRows(out.bodyFont(), list, [&](const QStringList& cells) { return laidOutRow(cells, columns); });
    };
    return devices.print({write, Route::Report});
}

PrintResult PrintStatListBon(Devices& devices, const ReportList& list, PrintMode font)
{
    const auto write = [&](DocumentBuilder& out) {
        writeTop(out, list);
        writeRows(out.mode(font), list, labelledRow);
    };
    return devices.print({write, Route::Report});
}

} // namespace morvel
