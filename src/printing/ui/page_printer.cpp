#include "printing/ui/page_printer.h"

#include "core/plain_text.h"
#include "printing/ui/page_documents.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/lists/touch_list.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <functional>
#include <optional>

namespace morvel {

PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() = default;

bool PagePrinter::ShowPrinterDialog(QWidget* owner)
{
    const bool confirmed = dialogsOf(owner).choosePrinter(owner, device());
    wasChosen = wasChosen || confirmed;
    return confirmed;
}

namespace {

QStringList withoutColumns(QStringList texts, std::vector<int> leftOut)
{
    for (QString& cell : texts)
        cell = oneLine(cell); // a printed row is one line, as it is on the screen
    std::ranges::sort(leftOut, std::greater<>());
    for (const int column : leftOut) {
        if (column < texts.size())
            texts.removeAt(column);
    }
    return texts;
}

PageList printedList(const TouchList& list, const ListPrint& print)
{
    const TableModelBase& table = *list.table();
    PageList page{withoutColumns(table.headerTexts(), print.leftOut), {}};
    std::optional<QStringList> totals;
    if (print.totals && print.totals->table()->rowCount() > 0)
        totals = withoutColumns(print.totals->table()->rowTexts(0), print.leftOut);
    if (print.allRows) {
        // Read anew for each walk over the rows, so that a long list is never held whole.
        page.eachRow = [&print, totals, columns = page.headers.size()](const RowTextsHandler& use) {
            print.allRows([&](const QStringList& texts) { use(withoutColumns(texts, print.leftOut)); });
            if (totals) {
                use(QStringList(columns, QString()));
                use(*totals);
            }
        };
        return page;
    }
    for (int row = 0; row < table.rowCount(); ++row)
        page.rows.push_back(withoutColumns(table.rowTexts(row), print.leftOut));
    if (totals) {
        page.rows.push_back(QStringList(page.headers.size(), QString()));
        page.rows.push_back(*totals);
    }
    return page;
}

} // namespace

void PagePrinter::printList(QWidget* screen, const TouchList& list, const ListPrint& print)
{
    if (!print.emptyPrints && list.table()->rowCount() == 0)
        return;
    if (print.asks && !ShowPrinterDialog(screen))
        return;
    PrintListViewA4(*this, printedList(list, print),
                    {.title = print.title ? print.title() : QString(),
                     .footer = print.footer ? print.footer() : QString(),
                     .leftMargin = print.leftMargin});
}

QString PagePrinter::defaultPrinter() const
{
    return ownDefault.isEmpty() ? QPrinterInfo::defaultPrinterName() : ownDefault;
}

QPrinter& PagePrinter::device()
{
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(defaultPrinter()), QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return *printer;
}

void PagePrinter::setDefaultPrinter(const QString& name)
{
    ownDefault = name;
    if (!wasChosen)
        printer.reset();
}

TemporaryDefaultPrinter::TemporaryDefaultPrinter(PagePrinter& pagePrinter)
    : pagePrinter(pagePrinter), formerDefault(pagePrinter.ownDefault)
{
}

TemporaryDefaultPrinter::~TemporaryDefaultPrinter()
{
    pagePrinter.setDefaultPrinter(formerDefault);
}

bool TemporaryDefaultPrinter::SetPrinterAsDefault(const QString& name)
{
    if (QPrinterInfo::printerInfo(name).isNull())
        return false;
    pagePrinter.setDefaultPrinter(name);
    return true;
}

} // namespace morvel
