#pragma once

#include "printing/ui/page_printer.h"
#include "printing/ui/page_table.h"

#include <QStringList>

#include <vector>

// Each of these prints a whole document and ends it, and throws when the printer fails. Lengths are twips.

namespace morvel {

class Settings;

/// What stands around a printed list; title and footer may be "".
struct ListPage {
    QString title;
    QString footer;
    int leftMargin = 1400;
};

/// Prints the list as a ruled table on the current page printer; ask with ShowPrinterDialog first.
void PrintListViewA4(PagePrinter& printer, const PageList& list, const ListPage& frame);

/// An invoice in the form of a letter.
struct InvoicePage {
    QString title;
    QString number;
    QString customerNumber;
    QStringList address;
    PageList items;
    std::vector<double> columnWidths; ///< a column grows where a text needs more
};

/// Prints the invoice under the company data of the settings.
void PrintRechnungA4(PagePrinter& printer, const Settings& settings, const InvoicePage& invoice);

} // namespace morvel
