#include "closing/ui/cash_journal_screen.h"

#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/csv.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_printer.h"
#include "widgets/controls.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/list_export.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>

#include <optional>

namespace morvel {

/// What a search's lines add up to, as the totals show them, each with its currency.
struct JournalTotals {
    QString gross;
    QString vat;
    QString net;
};

/// Where the register office's journal departs from the back office's.
struct CashJournalFlavour {
    const char* name;
    bool translated;
    const char* operatorChoice;
    const char* operatorLabel;
    bool sortChoice; ///< the order comes from a choice; else from a tap on a header
    bool calendarOverWindow;
    KeySpec printKey;
    KeySpec exportKey;
    std::vector<ListColumn<JournalLine>> (*columns)();
    std::vector<std::optional<JournalOrder>> columnOrders; ///< what a tap on each column's header sorts by
    bool totalsAsList;
    bool printsFirstColumn; ///< else the first column is a hidden empty one
    int pageMarginTwips;
    bool fileWithoutFirstColumn;
    bool exportedInThe;            ///< the usual confirmation "… erfolgreich in der …"; else the language file's
    const char* allOperators;      ///< the operator choice's first entry
    const char* allOperatorsAfter; ///< its first entry after a search; null: as before
    const char* titleFrom;         ///< of the page print, before its period: "Kassenjournal von"
    const char* titleTo;
};

namespace {

/// So many lines a search shows at first, and so many more each time the list is scrolled to its end.
constexpr int pageLines = 500;

QString lineTotal(const JournalLine& line)
{
    return formatCents(Bucket::ofLine(line.quantity, line.price, 0).gross.cents());
}

std::vector<ListColumn<JournalLine>> journalColumns()
{
    return {
        {{}, [](const JournalLine&) { return QString(); }},
        {"Datum", [](const JournalLine& line) { return formatDateTime(line.time); }, SortMode::Date},
        {"PLU", &JournalLine::plu, SortMode::Text, 0, Qt::AlignCenter},
        {"Artikel", &JournalLine::name, SortMode::Text, 1},
        {"Preis", [](const JournalLine& line) { return formatAmount(line.price); }, SortMode::Amount},
        {"Menge", [](const JournalLine& line) { return formatNumber(line.quantity); }, SortMode::Amount, 0,
         Qt::AlignCenter},
        {"MwSt.", [](const JournalLine& line) { return formatNumber(line.rate) + u'%'; }, SortMode::Text, 0,
         Qt::AlignCenter},
        {"Gesamt", lineTotal, SortMode::Amount},
        {"Bediener", &JournalLine::login},
        {"Bon Nr.", &JournalLine::receiptNumber, SortMode::Text, 0, Qt::AlignRight},
    };
}

/// The register office's columns; "Gesamt" sorts by what it shows, the line total.
std::vector<ListColumn<JournalLine>> officeJournalColumns()
{
    return {
        {"Datum", [](const JournalLine& line) { return formatDateTime(line.time); }, SortMode::Date},
        {"ID", &JournalLine::plu, SortMode::Text, 0, Qt::AlignCenter},
        {"Artikel", &JournalLine::name, SortMode::Text, 1},
        {"Preis", [](const JournalLine& line) { return formatAmount(line.price); }, SortMode::Amount},
        {"Menge", [](const JournalLine& line) { return formatNumber(line.quantity); }, SortMode::Amount, 0,
         Qt::AlignCenter},
        {"MwSt.%", [](const JournalLine& line) { return formatNumber(line.rate); }, SortMode::Amount, 0,
         Qt::AlignCenter},
        {"Gesamt", lineTotal, SortMode::Amount},
        {"Bediener", &JournalLine::login, SortMode::Text, 0, Qt::AlignRight},
        {"Bonnr.", &JournalLine::receiptNumber, SortMode::Text, 0, Qt::AlignRight},
        {"Zahlung", &JournalLine::method, SortMode::Text, 0, Qt::AlignRight},
    };
}

std::vector<ListColumn<JournalTotals>> totalsColumns()
{
    const auto fixed = [](const char* text) { return [text](const JournalTotals&) { return QString(text); }; };
    return {{{}, fixed("")},
            {{}, fixed("Gesamt: "), SortMode::Text, 0, Qt::AlignRight},
            {{}, &JournalTotals::gross, SortMode::Text, 0, Qt::AlignRight},
            {{}, fixed("inkl. Mwst: "), SortMode::Text, 0, Qt::AlignRight},
            {{}, &JournalTotals::vat, SortMode::Text, 0, Qt::AlignRight},
            {{}, fixed("ohne MwSt.: "), SortMode::Text, 0, Qt::AlignRight},
            {{}, &JournalTotals::net, SortMode::Text, 0, Qt::AlignRight}};
}

const std::vector<ComboEntry> sortChoices{{0, "Datum"},    {1, "ID"},        {2, "Artikel"},
                                          {3, "Preis"},    {4, "Menge"},     {5, "Steuer"},
                                          {6, "Bediener"}, {7, "Bonnummer"}, {8, "Zahlungsmethode"}};

const CashJournalFlavour backOffice{.name = "of_frmKassenjournal",
                                    .translated = true,
                                    .operatorChoice = "cmbPersonal",
                                    .operatorLabel = "Label1",
                                    .sortChoice = true,
                                    .calendarOverWindow = false,
                                    .printKey = {"cmdKJPrint", "A4", "print"},
                                    .exportKey = {"cmdKJExportXLS", "CSV", "export"},
                                    .columns = journalColumns,
                                    .columnOrders = {std::nullopt, JournalOrder::Date, JournalOrder::Plu,
                                                     JournalOrder::Article, JournalOrder::Price, JournalOrder::Quantity,
                                                     JournalOrder::Rate, JournalOrder::Total, JournalOrder::Operator,
                                                     JournalOrder::Receipt},
                                    .totalsAsList = false,
                                    .printsFirstColumn = false,
                                    .pageMarginTwips = 1400,
                                    .fileWithoutFirstColumn = false,
                                    .exportedInThe = false,
                                    .allOperators = nullptr,
                                    .allOperatorsAfter = nullptr,
                                    .titleFrom = nullptr,
                                    .titleTo = nullptr};

const CashJournalFlavour registerOffice{
    .name = "pbKassenJournal",
    .translated = false,
    .operatorChoice = "cmbPersonalForm",
    .operatorLabel = "Label3",
    .sortChoice = false,
    .calendarOverWindow = true,
    .printKey = {"cmdKJPrint", "drucken", "print"},
    .exportKey = {"cmdKJExportXLS", "Export", "export"},
    .columns = officeJournalColumns,
    .columnOrders = {JournalOrder::Date, JournalOrder::Plu, JournalOrder::Article, JournalOrder::Price,
                     JournalOrder::Quantity, JournalOrder::Rate, JournalOrder::Total, JournalOrder::Operator,
                     JournalOrder::Receipt, JournalOrder::Method},
    .totalsAsList = true,
    .printsFirstColumn = true,
    .pageMarginTwips = 500,
    .fileWithoutFirstColumn = true,
    .exportedInThe = true,
    .allOperators = "  -- Alle --",
    .allOperatorsAfter = "  --  alle  --",
    .titleFrom = "Kassenjournal von",
    .titleTo = "bis"};

} // namespace

CashJournalScreen::CashJournalScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : CashJournalScreen(services, pagePrinter, parent, backOffice)
{
}

CashJournalScreen* CashJournalScreen::forRegisterOffice(const Services& services, Devices&, PagePrinter& pagePrinter,
                                                        QWidget* parent)
{
    return new CashJournalScreen(services, pagePrinter, parent, registerOffice);
}

CashJournalScreen::CashJournalScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent,
                                     const CashJournalFlavour& flavour)
    : ReportScreen(services, flavour.name, {}, parent), flavour(flavour),
      cmbPersonal(named<QComboBox>(flavour.operatorChoice)), LvKJ(new RowList<JournalLine>("LvKJ", flavour.columns()))
{
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodBar({.searchKeyName = "cmdKJSearch", .calendarOverWindow = flavour.calendarOverWindow});
    findChild<TouchButton*>("cmdKJSearch")->setToolTip(flavour.sortChoice ? "nächster Monat" : "suchen");
    const ListPrint print{.title = [this] { return printTitle(); },
                          .leftMargin = flavour.pageMarginTwips,
                          .leftOut = flavour.printsFirstColumn ? std::vector<int>{} : std::vector<int>{0},
                          .footer = [this] { return std::exchange(footer, {}); }};
    addKey(flavour.printKey, [this, &pagePrinter, print] {
        ListPrint paper = print;
        if (LvKJ->rowModel().hasMoreRows()) // the paper has every line, not only those scrolled to
            paper.allRows = [this](const auto& use) { forEachLineTexts(0, use); };
        pagePrinter.printList(this, *LvKJ, paper);
    });
    addKey(flavour.exportKey, [this] { exportLines(); });

    std::vector<LabelledChoice> choices{{flavour.operatorLabel, "Bediener:", cmbPersonal}};
    if (flavour.sortChoice) {
        cmbSortieren = named<QComboBox>("cmbSortieren");
        choices.push_back({"Label3", "Sortieren nach", cmbSortieren});
    }
    addChoiceRow(body(), choices);

    LvKJ->setSorting(Sorting::FirstAscending);
    // While lines remain to be read, a tap on a header reads them anew in its order.
    LvKJ->rowModel().setPagedSort([this](int column, Qt::SortOrder order) {
        const auto& orders = this->flavour.columnOrders;
        if (column < 0 || column >= int(orders.size()) || !orders[column])
            return false;
        showLines(*orders[column], order == Qt::DescendingOrder);
        // The new rows clear the header's mark, which the next tap on the column turns the other way.
        const QSignalBlocker quiet(LvKJ->horizontalHeader());
        LvKJ->horizontalHeader()->setSortIndicator(column, order);
        return true;
    });
    connect(LvKJ->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column) { sortColumn = column; });
    LvKJ->setColumnHidden(0, !flavour.printsFirstColumn);
    body()->addWidget(LvKJ, 1);
    if (flavour.totalsAsList) {
        LvKJTotal = new RowList<JournalTotals>("LvKJTotal", totalsColumns());
        LvKJTotal->horizontalHeader()->hide();
        LvKJTotal->setFixedHeight(LvKJTotal->verticalHeader()->defaultSectionSize() + 2 * LvKJTotal->frameWidth());
        body()->addWidget(LvKJTotal);
        return;
    }
    lblKJTotal = makeLabel("lblKJTotal", "Gesamt: ");
    lblKJTax = makeLabel("lblKJTax", "inkl. Mwst.: ");
    lblKJohneTax = makeLabel("lblKJohneTax", "ohne Mwst.: ");
    auto* Frame2 = new QHBoxLayout;
    for (QLabel* total : {lblKJTotal, lblKJTax, lblKJohneTax}) {
        setFontSize(total, 11, QFont::DemiBold);
        Frame2->addWidget(total);
        Frame2->addSpacing(24);
    }
    Frame2->addStretch();
    body()->addLayout(Frame2);
}

void CashJournalScreen::load()
{
    if (flavour.translated)
        TranslateForm(this, services.texts);
    fillCombo(cmbPersonal, operatorChoices(services.db, OperatorLabel::IdAndName),
              flavour.allOperators ? QString(flavour.allOperators)
                                   : services.texts.GetLangText(Text::CashJournalAllOperators));
    if (cmbSortieren)
        fillCombo(cmbSortieren, sortChoices);
    setPeriod(sinceYesterday(services.clock.now()));
    setStatus(services.texts.GetLangText(Text::CashJournalStatus), " ");
    search();
}

void CashJournalScreen::fill(const Period& period)
{
    BillSelection selection{.from = period.from, .to = period.to, .toInclusive = true};
    if (const qint64 personalId = currentId(cmbPersonal); personalId != 0)
        selection.personalId = personalId;
    const JournalOrder order = cmbSortieren ? JournalOrder(currentId(cmbSortieren)) : JournalOrder::Date;
    selected = selection;
    const Bucket total = journalTotal(services.db, selection);
    shown.selectedLines = total.lines;
    showLines(order, false);
    searched = period;
    if (!cmbSortieren && sortColumn >= 0) // a search keeps the column last tapped, in ascending order
        LvKJ->sortByColumn(sortColumn, Qt::AscendingOrder);
    if (flavour.allOperatorsAfter)
        cmbPersonal->setItemText(0, flavour.allOperatorsAfter);

    const QString currency = u' ' + services.settings.GetINIValue(setting::smCurrency);
    const Sum vat = total.vat.rounded(2);
    const JournalTotals totals{formatCents(total.gross.cents()) + currency, formatCents(vat.cents()) + currency,
                               formatCents((total.gross - vat).cents()) + currency};
    const QString gross = "Gesamt: " + totals.gross;
    const QString withVat = "inkl. Mwst " + totals.vat;
    const QString net = "ohne MwSt.: " + totals.net;
    if (LvKJTotal) {
        LvKJTotal->setRows({totals});
    } else {
        lblKJTotal->setText(gross);
        lblKJTax->setText(withVat);
        lblKJohneTax->setText(net);
    }
    footer = gross + QString(5, u' ') + withVat + QString(5, u' ') + net;
}

void CashJournalScreen::showLines(JournalOrder order, bool descending)
{
    shown = {.order = order, .descending = descending, .selectedLines = shown.selectedLines};
    LvKJ->rowModel().setPagedRows(
        [&db = services.db, selection = selected, shown = shown](int offset, int count) {
            JournalPage page = shown;
            page.offset = offset;
            page.count = count;
            return cashJournalLines(db, selection, page);
        },
        pageLines);
}

void CashJournalScreen::forEachLineTexts(int firstColumn, const std::function<void(const QStringList&)>& use)
{
    const std::vector<ListColumn<JournalLine>> columns = flavour.columns();
    forEachJournalLine(services.db, selected, shown, [&](const JournalLine& line) {
        QStringList cells;
        for (auto column = std::size_t(firstColumn); column < columns.size(); ++column)
            cells << columns[column].text(line);
        use(cells);
    });
}

QString CashJournalScreen::printTitle() const
{
    const Language& texts = services.texts;
    const QString from = flavour.titleFrom ? flavour.titleFrom : texts.GetLangText(Text::CashJournalTitleFrom);
    const QString to = flavour.titleTo ? flavour.titleTo : texts.GetLangText(Text::CashJournalTitleTo);
    return from + u' ' + formatDateTime(searched.from) + u' ' + to + u' ' + formatDateTime(searched.to);
}

void CashJournalScreen::exportLines()
{
    const Language& texts = services.texts;
    const ExportTexts confirmation = flavour.exportedInThe
                                         ? exportedTo("Kassenjournal", ExportWording::InThe)
                                         : ExportTexts{"Kassenjournal", texts.GetLangText(Text::ExportDoneBeforePath),
                                                       texts.GetLangText(Text::ExportDoneAfterPath)};
    exportCsv(confirmation, [this](const QString& path) {
        if (!LvKJ->rowModel().hasMoreRows())
            return ExportListViewCSV(path, *LvKJ, {.withoutFirstColumn = flavour.fileWithoutFirstColumn});
        // A list read in part is written as it would show once scrolled through, line by line from the database.
        const int first = flavour.fileWithoutFirstColumn ? 1 : 0;
        writeCsvLines(path, [&](const auto& add) {
            add(LvKJ->table()->headerTexts().mid(first));
            forEachLineTexts(first, add);
        });
    });
}

} // namespace morvel
