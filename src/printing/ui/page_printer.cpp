#include "printing/ui/page_printer.h"

#include "widgets/dialogs/dialogs.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace morvel {

PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() = default;

bool PagePrinter::ShowPrinterDialog(QWidget* owner)
{
    const bool confirmed = dialogsOf(owner).choosePrinter(owner, device());
    wasChosen = wasChosen || confirmed;
    return confirmed;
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

cSetDfltPrinter::cSetDfltPrinter(PagePrinter& pagePrinter)
    : pagePrinter(pagePrinter), formerDefault(pagePrinter.ownDefault)
{
}

cSetDfltPrinter::~cSetDfltPrinter()
{
    pagePrinter.setDefaultPrinter(formerDefault);
}

bool cSetDfltPrinter::SetPrinterAsDefault(const QString& name)
{
    if (QPrinterInfo::printerInfo(name).isNull())
        return false;
    pagePrinter.setDefaultPrinter(name);
    return true;
}

} // namespace morvel
