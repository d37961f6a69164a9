#include "printing/documents/report_prints.h"

#include "printing/documents/report_lists.h"

namespace morvel {
namespace {

ReportList labelsAndValues(const QString& title, const ReportRows& rows)
{
    ReportList list{.title = title, .rows = {}};
    for (const ReportRow& row : rows)
        list.rows.push_back({row.label, row.value});
    return list;
}

} // namespace

PrintResult printZReport(Devices& devices, const ReportRows& report, const QString& title)
{
    return PrintListViewBon(devices, labelsAndValues(title, report), "28l|14r");
}

PrintResult printFigures(Devices& devices, const QString& title, const ReportRows& figures, WithLogo logo)
{
    ReportList list = labelsAndValues(title, figures);
    list.withLogo = logo == WithLogo::Yes;
    return PrintStatListBon(devices, list);
}

PrintResult printCategoryReport(Devices& devices, const QString& title, const ReportRows& report)
{
    ReportList list{.title = title, .rows = {}};
    for (const ReportRow& row : report)
        list.rows.push_back({row.category, row.label, row.value});
    return PrintListViewBon(devices, list, "3l|24l|12r");
}

} // namespace morvel
