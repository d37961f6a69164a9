#include "closing/ui/closing_journal_screen.h"

#include "closing/revenue/z_report.h"
#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/documents/report_prints.h"
#include "printing/ui/page_printer.h"
#include "printing/ui/print_warning.h"
#include "widgets/dialogs/hourglass.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/report_view.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>

namespace morvel {

/// Where the register office's closings depart from the back office's journal.
struct ClosingJournalFlavour {
    const char* name;
    bool translated;
    PeriodOptions period;
    KeySpec exportKey;
    KeySpec receiptKey;
    KeySpec pageKey;
    ClosingOrder order;
    bool listsAllAtFirst; ///< opening lists every closing and shows the last month in the fields
    bool placeholderRow;  ///< an empty row stands for no closing; else a text says so
    bool keysBelowLists;  ///< each list's keys below it, which leaves the strip room beside the register office's keys
    ZReportKind report;
    const char* fileName;             ///< null: the language file's, as the headers and the confirmation
    const QStringList* fileHeaders;   ///< one for each field of the file
    bool exportedInThe;               ///< the usual confirmation "… erfolgreich in der …"; else the language file's
    const QStringList* columnHeaders; ///< null: the language file's
};

namespace {

constexpr int pageMarginTwips = 2000;
constexpr int widestReport = 560; // wider, and the eye loses the line between label and value

/// The placeholder row, where there is one, is blank in every column.
std::vector<ListColumn<ListedClosing>> closingColumns(const QStringList& headers)
{
    const auto blankForNone = [](QString (*text)(const ListedClosing&)) {
        return [text](const ListedClosing& row) { return row.number == 0 ? QString() : text(row); };
    };
    return {{headers.value(0), blankForNone([](const ListedClosing& row) { return QString::number(row.number); })},
            {headers.value(1), blankForNone([](const ListedClosing& row) { return formatDateTime(row.until); }),
             SortMode::Date, 0, Qt::AlignCenter},
            {headers.value(2), blankForNone([](const ListedClosing& row) { return formatAmount(row.gross); }),
             SortMode::Amount}};
}

QStringList columnHeaders(const ClosingJournalFlavour& flavour, const Language& texts)
{
    if (flavour.columnHeaders)
        return *flavour.columnHeaders;
    return {texts.GetLangText(Text::ClosingsColumnNumber), texts.GetLangText(Text::ClosingsColumnDate),
            texts.GetLangText(Text::ClosingsColumnGross)};
}

const QStringList registerOfficeColumns{"Nr.", "Datum", "Umsatz"};

const QStringList registerOfficeHeaders{
    "Belegnummer", "Datumvon",   "Datumbis",    "PersonalID",   "PersonalName", "MengeRechnung", "MengeWare",
    "Einlage",     "EinlageSum", "Entnahme",    "EntnahmeSum",  "StornoWare",   "StornoSum",     "StornoMwSt",
    "TotalSum",    "TotalMwSt",  "TotalSumBar", "TotalMwStBar", "TotalSumEC",   "TotalMwStEC",   "TotalKundenRabatt"};

const ClosingJournalFlavour backOffice{.name = "of_frmZAbschlag",
                                       .translated = true,
                                       .period = {.searchKeyName = "imgBBerichtSuche"},
                                       .exportKey = {"cmdZAExportXLS", "CSV", "export"},
                                       .receiptKey = {"ImageUserStatPrint21", "Bon", "receipt"},
                                       .pageKey = {"cmdWBestandDruck", "A4", "print"},
                                       .order = ClosingOrder::NewestFirst,
                                       .listsAllAtFirst = false,
                                       .placeholderRow = false,
                                       .keysBelowLists = false,
                                       .report = ZReportKind::Journal,
                                       .fileName = nullptr,
                                       .fileHeaders = nullptr,
                                       .exportedInThe = false,
                                       .columnHeaders = nullptr};

const ClosingJournalFlavour registerOffice{
    .name = "pbZAb",
    .translated = false,
    .period = {.searchKeyName = "cmdZSearch", .firstNumber = 2, .pickSearches = false, .calendarOverWindow = true},
    .exportKey = {"cmdZAExportXLS", "Export", "export"},
    .receiptKey = {"cmdZBonPrint", "Bon drucken", "receipt"},
    .pageKey = {"cmdZPrint", "A4 drucken", "print"},
    .order = ClosingOrder::OldestFirst,
    .listsAllAtFirst = true,
    .placeholderRow = true,
    .keysBelowLists = true,
    .report = ZReportKind::RegisterOffice,
    .fileName = "ZAbschlag",
    .fileHeaders = &registerOfficeHeaders,
    .exportedInThe = true,
    .columnHeaders = &registerOfficeColumns};

} // namespace

ClosingJournalScreen::ClosingJournalScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                           QWidget* parent)
    : ClosingJournalScreen(services, devices, pagePrinter, parent, backOffice)
{
}

ClosingJournalScreen* ClosingJournalScreen::forRegisterOffice(const Services& services, Devices& devices,
                                                              PagePrinter& pagePrinter, QWidget* parent)
{
    return new ClosingJournalScreen(services, devices, pagePrinter, parent, registerOffice);
}

ClosingJournalScreen::ClosingJournalScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                           QWidget* parent, const ClosingJournalFlavour& flavour)
    : ReportScreen(services, flavour.name, "Z-Abschläge:", parent), flavour(flavour), devices(devices),
      pagePrinter(pagePrinter),
      lvZab(new RowList<ListedClosing>("lvZab", closingColumns(columnHeaders(flavour, services.texts)))),
      lvZabDetals(new ReportView("lvZabDetals", ReportView::Columns::WithCategory))
{
    addPeriodBar(flavour.period);
    lvZabDetals->setMaximumWidth(widestReport);
    lvZab->setSorting(Sorting::FirstDescending);
    if (!flavour.placeholderRow)
        showWhileEmpty(lvZab, services.texts.GetLangText(Text::ClosingsNone));

    const auto key = [this](const KeySpec& spec, std::function<void()> action) {
        auto* made = new TouchButton(spec.name, spec.caption, spec.icon);
        onTap(made, this, std::move(action));
        return made;
    };
    TouchButton* fileKey = key(flavour.exportKey, [this] { exportListed(); });
    TouchButton* receiptKey = key(flavour.receiptKey, [this] { printOnReceiptPrinter(); });
    TouchButton* pageKey = key(flavour.pageKey, [this] { printOnPagePrinter(); });
    auto* lists = new QHBoxLayout;
    if (flavour.keysBelowLists) {
        lists->addWidget(withKeysBelow(lvZab, {fileKey}), 2);
        lists->addWidget(withKeysBelow(lvZabDetals, {receiptKey, pageKey}), 3);
    } else {
        for (TouchButton* made : {fileKey, receiptKey, pageKey})
            addKey(made);
        lists->addWidget(lvZab, 1);
        lists->addWidget(lvZabDetals, 1);
    }
    body()->addLayout(lists);
    connect(lvZab, &TouchList::rowChosen, this,
            [this](int row) { runAction(this, [&] { showReportOf(lvZab->rows().at(row)); }); });
}

void ClosingJournalScreen::load()
{
    if (flavour.translated)
        TranslateForm(this, services.texts);
    setStatus(services.texts.GetLangText(Text::ClosingsStatus));
    if (!flavour.listsAllAtFirst)
        return search();
    const QDateTime now = services.clock.now();
    setPeriod({now.date().addMonths(-1).startOfDay(), now});
    withHourglass([this] { fill({}); });
}

void ClosingJournalScreen::fill(const Period& period)
{
    std::vector<ListedClosing> closings = closingsEndedIn(services.db, period, flavour.order);
    if (closings.empty() && flavour.placeholderRow)
        closings.push_back({});
    lvZab->setRows(std::move(closings));
}

void ClosingJournalScreen::showReportOf(const ListedClosing& closing)
{
    if (closing.number != 0)
        lvZabDetals->showReport(FillZReportList(services, closing.number, flavour.report));
}

void ClosingJournalScreen::printOnReceiptPrinter()
{
    if (!lvZabDetals->rows().empty())
        warnIfRefused(this, printZReport(devices, lvZabDetals->rows()));
}

void ClosingJournalScreen::printOnPagePrinter()
{
    pagePrinter.printList(this, *lvZabDetals, {.leftMargin = pageMarginTwips, .emptyPrints = false});
}

void ClosingJournalScreen::exportListed()
{
    std::vector<qint64> numbers;
    for (const ListedClosing& closing : lvZab->rows()) {
        if (closing.number != 0)
            numbers.push_back(closing.number);
    }
    if (numbers.empty() && flavour.placeholderRow) // the empty row stands for no closing, and exports nothing
        return;
    const Language& texts = services.texts;
    const QStringList headers = flavour.fileHeaders ? *flavour.fileHeaders : closingExportHeaders(texts);
    exportCsv({flavour.fileName ? QString(flavour.fileName) : texts.GetLangText(Text::ClosingsFileName),
               flavour.exportedInThe ? exportedTo({}, ExportWording::InThe).beforePath
                                     : texts.GetLangText(Text::ClosingsExportedBeforePath),
               texts.GetLangText(Text::ClosingsExportedAfterPath)},
              [&](const QString& path) { exportClosings(services, numbers, headers, path); });
}

} // namespace morvel
