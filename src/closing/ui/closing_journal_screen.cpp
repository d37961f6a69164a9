#include "closing/ui/closing_journal_screen.h"

#include "closing/report_prints.h"
#include "closing/revenue/z_report.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/ui/page_documents.h"
#include "printing/ui/page_printer.h"
#include "printing/ui/print_warning.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/report_view.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 2000;
constexpr int widestReport = 560; // wider, and the eye loses the line between label and value

std::vector<ListColumn<ListedClosing>> closingColumns(const Language& texts)
{
    return {{texts.GetLangText(Text::ClosingsColumnNumber),
             [](const ListedClosing& row) { return QString::number(row.number); }},
            {texts.GetLangText(Text::ClosingsColumnDate),
             [](const ListedClosing& row) { return formatDateTime(row.until); }, SortMode::Date, 0, Qt::AlignCenter},
            {texts.GetLangText(Text::ClosingsColumnGross),
             [](const ListedClosing& row) { return formatAmount(row.gross); }, SortMode::Amount}};
}

} // namespace

ClosingJournalScreen::ClosingJournalScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                           QWidget* parent)
    : ReportScreen(services, "of_frmZAbschlag", "Z-Abschläge:", parent), devices(devices), pagePrinter(pagePrinter),
      lvZab(new RowList<ListedClosing>("lvZab", closingColumns(services.texts))),
      lvZabDetals(new ReportView("lvZabDetals", ReportView::Columns::WithCategory))
{
    addPeriodFields("imgBBerichtSuche");
    addKey({"cmdZAExportXLS", "CSV", "export"}, [this] { exportListed(); });
    addKey({"ImageUserStatPrint21", "Bon", "receipt"}, [this] { printOnReceiptPrinter(); });
    addKey({"cmdWBestandDruck", "A4", "print"}, [this] { printOnPagePrinter(); });

    lvZabDetals->setMaximumWidth(widestReport);
    lvZab->setSortable(true);
    showWhileEmpty(lvZab, services.texts.GetLangText(Text::ClosingsNone));
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvZab, 1);
    lists->addWidget(lvZabDetals, 1);
    body()->addLayout(lists);
    connect(lvZab, &TouchList::rowChosen, this,
            [this](int row) { runAction(this, [&] { showReportOf(lvZab->rows().at(row)); }); });
}

void ClosingJournalScreen::load()
{
    TranslateForm(this, services.texts);
    setStatus(services.texts.GetLangText(Text::ClosingsStatus));
    search();
}

void ClosingJournalScreen::fill(const Period& period)
{
    lvZab->setRows(closingsEndedIn(services.db, period));
}

void ClosingJournalScreen::showReportOf(const ListedClosing& closing)
{
    lvZabDetals->showReport(FillZReportList(services, closing.number, ZReportKind::Journal));
}

void ClosingJournalScreen::printOnReceiptPrinter()
{
    if (!lvZabDetals->rows().empty())
        warnIfRefused(this, printZReport(devices, lvZabDetals->rows()));
}

void ClosingJournalScreen::printOnPagePrinter()
{
    if (!lvZabDetals->rows().empty() && pagePrinter.ShowPrinterDialog(this))
        PrintListViewA4(pagePrinter, pageListOf(*lvZabDetals->table()),
                        {.title = {}, .footer = {}, .leftMargin = pageMarginTwips});
}

void ClosingJournalScreen::exportListed()
{
    std::vector<qint64> numbers;
    for (const ListedClosing& closing : lvZab->rows())
        numbers.push_back(closing.number);
    const Language& texts = services.texts;
    exportCsv({texts.GetLangText(Text::ClosingsFileName), texts.GetLangText(Text::ClosingsExportedBeforePath),
               texts.GetLangText(Text::ClosingsExportedAfterPath)},
              [&](const QString& path) { exportClosings(services, numbers, path); });
}

} // namespace morvel
