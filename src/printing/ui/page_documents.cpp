#include "printing/ui/page_documents.h"

#include "core/setting_keys.h"
#include "core/settings.h"
#include "printing/printer_text.h"
#include "printing/ui/page_canvas.h"

namespace morvel {

namespace {

constexpr double captionInset = 200;

void printFooter(PageCanvas& page, double x, double y, const QString& footer, double topOfNewPage)
{
    page.setFont(8, QFont::Bold);
    y += page.textHeight() / 2;
    if (y + page.wrappedHeight(x, footer) > page.height()) {
        page.newPage();
        y = topOfNewPage;
    }
    page.printWrapped(x, y, footer);
}

QStringList companyLines(const Settings& settings)
{
    namespace firma = setting::firma;
    QStringList lines;
    const auto addThoseSet = [&](std::initializer_list<SettingKey> keys) {
        for (const SettingKey& key : keys) {
            if (const QString value = settings.GetINIValue(key); !value.isEmpty())
                lines << value;
        }
    };
    addThoseSet({firma::Firma, firma::Inhaber});
    lines << settings.GetINIValue(firma::Strasse)
          << settings.GetINIValue(firma::PLZ) + u' ' + settings.GetINIValue(firma::Ort);
    addThoseSet({firma::Telefon, firma::Fax, firma::Email, firma::UstId, firma::Steuernr});
    return lines;
}

void printIndented(PageCanvas& page, int blankCount, double y, const QStringList& lines)
{
    const double x = page.textWidth(blanks(blankCount));
    for (const QString& line : lines) {
        page.print(x, y, line);
        y += page.textHeight();
    }
}

} // namespace

void PrintListViewA4(PagePrinter& printer, const PageList& list, const ListPage& frame)
{
    PageCanvas page(printer.device(), frame.title);
    const double left = frame.leftMargin;
    const double top = frame.title.isEmpty() ? 300 : 1440;

    page.setFont(11, QFont::Bold);
    page.printWrapped(left + captionInset, 800, frame.title);
    const double end = printTable(page, list,
                                  {.left = left,
                                   .textInset = 120,
                                   .columnPadding = 240,
                                   .firstTop = top,
                                   .laterTop = top,
                                   .bottomMargin = top,
                                   .fontPoints = 8,
                                   .boxed = true});
    if (!frame.footer.isEmpty())
        printFooter(page, left + captionInset, end, frame.footer, top);
    page.endDocument();
}

void PrintRechnungA4(PagePrinter& printer, const Settings& settings, const InvoicePage& invoice)
{
    PageCanvas page(printer.device(), invoice.title);
    if (!invoice.title.isEmpty()) {
        page.setFont(16, QFont::Bold);
        page.print(page.width() / 2 - 2000, 4700, invoice.title + " Nr.: " + invoice.number);
    }
    page.setFont(10);
    printIndented(page, 120, 400, companyLines(settings) << "Kundennummer:  " + invoice.customerNumber);
    page.setFont(11, QFont::Bold);
    printIndented(page, 20, 3100, invoice.address);

    printTable(page, invoice.items,
               {.left = 1200,
                .textInset = 70,
                .columnPadding = 140,
                .firstTop = 5500,
                .laterTop = 1000,
                .bottomMargin = 1000,
                .fontPoints = 9,
                .leastWidths = invoice.columnWidths});
    page.endDocument();
}

} // namespace morvel
