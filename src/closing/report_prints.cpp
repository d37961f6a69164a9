#include "closing/report_prints.h"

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

PrintResult printZReport(Devices& devices, const ReportRows& report)
{
    return PrintListViewBon(devices, labelsAndValues({}, report), "28l|14r");
}

PrintResult printFigures(Devices& devices, const QString& title, const ReportRows& figures)
{
    return PrintStatListBon(devices, labelsAndValues(title, figures));
}

} // namespace morvel
