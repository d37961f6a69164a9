#include "closing/ui/void_report_screen.h"

#include "closing/ui/report_choices.h"
#include "closing/void_report.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/void_reasons.h"
#include "core/services.h"
#include "printing/ui/page_documents.h"
#include "widgets/controls.h"
#include "widgets/lists/list_export.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 900;
constexpr int billColumn = 0;
constexpr int kindColumn = 11;

std::vector<ListColumn<QStringList>> voidColumns()
{
    const struct {
        const char* header;
        SortMode mode;
        int stretch;
        Qt::Alignment alignment;
    } columns[] = {
        {"", SortMode::Amount, 0, {}},
        {"Datum", SortMode::Date, 0, {}},
        {"Stornogrund", SortMode::Text, 1, {}},
        {"Artikel", SortMode::Text, 2, {}},
        {"Preis", SortMode::Amount, 0, {}},
        {"Menge", SortMode::Amount, 0, Qt::AlignCenter},
        {"MwSt.%", SortMode::Amount, 0, Qt::AlignCenter},
        {"Gesamt", SortMode::Amount, 0, {}},
        {"Bediener", SortMode::Text, 0, Qt::AlignRight},
        {"Bonnr.", SortMode::Text, 0, Qt::AlignRight},
        {"Zahlung", SortMode::Text, 0, Qt::AlignRight},
        {"", SortMode::Text, 0, {}},
    };
    std::vector<ListColumn<QStringList>> list;
    int index = 0;
    for (const auto& column : columns) {
        list.push_back({column.header, [index](const QStringList& cells) { return cells.value(index); }, column.mode,
                        column.stretch, column.alignment});
        ++index;
    }
    return list;
}

QStringList cellsOf(const VoidedLine& line)
{
    return {QString::number(line.billId),
            formatDateTime(line.time),
            line.reason,
            line.article,
            formatAmount(line.price),
            formatNumber(line.quantity),
            formatNumber(line.rate),
            formatCents(Bucket::ofLine(line.quantity, line.price, 0).gross.cents()),
            line.login,
            line.receiptNumber,
            line.method,
            QString::number(line.billKind)};
}

QStringList totalsOf(const Bucket& total)
{
    const Sum net = total.gross - total.vat;
    return {{},
            {},
            {},
            "Gesamt:",
            formatCents(total.gross.cents()),
            {},
            formatCents(total.vat.cents()),
            formatCents(net.cents()),
            {},
            {},
            {},
            {}};
}

/// Columns "Datum" to "Zahlung", as the paper has them.
QStringList printedCells(QStringList cells)
{
    cells.removeAt(kindColumn);
    cells.removeAt(billColumn);
    return cells;
}

} // namespace

VoidReportScreen::VoidReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : ReportScreen(services, "of_frmStornobericht", {}, parent), pagePrinter(pagePrinter),
      ComboBediener2(named<QComboBox>("ComboBediener2")), ComboStornogrund(named<QComboBox>("ComboStornogrund")),
      lvStorno(new RowList<QStringList>("lvStorno", voidColumns())),
      lvStornoTotal(new RowList<QStringList>("lvStornoTotal", voidColumns()))
{
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodFields("imgBBerichtSuche", PeriodEnd::EndOfMinute);
    addKey({"cmdZAExportXLS", "CSV", "export"}, [this] { exportVoids(); });
    addKey({"cmdKJPrint", "A4", "print"}, [this] { printOnPage(); });

    addChoiceRow(body(), {{"Label1", "Bediener:", ComboBediener2}, {"Label3", "Stornogrund:", ComboStornogrund}});

    lvStorno->setSortable(true);
    for (RowList<QStringList>* list : {lvStorno, lvStornoTotal}) {
        list->setColumnHidden(billColumn, true);
        list->setColumnHidden(kindColumn, true);
    }
    lvStornoTotal->horizontalHeader()->hide();
    lvStornoTotal->setFixedHeight(lvStornoTotal->verticalHeader()->defaultSectionSize() + 4);
    lvStornoTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The totals stand under the columns that they add up.
    connect(lvStorno->horizontalHeader(), &QHeaderView::sectionResized, lvStornoTotal,
            [this](int column, int, int width) { lvStornoTotal->setColumnWidth(column, width); });
    lvStornoTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lvStorno->horizontalScrollBar(), &QScrollBar::valueChanged, lvStornoTotal->horizontalScrollBar(),
            &QScrollBar::setValue);
    body()->addWidget(lvStorno, 1);
    body()->addWidget(lvStornoTotal);
}

void VoidReportScreen::load()
{
    fillCombo(ComboStornogrund, comboEntries(allVoidReasons(services.db), &VoidReason::id, &VoidReason::text),
              QStringLiteral("Alle Stornogründe"));
    const QDateTime now = services.clock.now();
    setPeriod({now.date().addMonths(-1).startOfDay(), now});
    fillCombo(ComboBediener2, operatorChoices(services.db, OperatorLabel::IdAndName), QStringLiteral("  --  alle  --"));
    search();
    setStatus("Stornobericht", " ");
}

void VoidReportScreen::fill(const Period& period)
{
    BillSelection selection{.from = period.from, .to = period.to, .toInclusive = true};
    if (const qint64 personalId = currentId(ComboBediener2); personalId != 0)
        selection.personalId = personalId;
    const qint64 reason = currentId(ComboStornogrund);
    const std::vector<VoidedLine> lines =
        voidedLines(services.db, selection, reason == 0 ? std::nullopt : std::optional<Id>(reason));
    std::vector<QStringList> rows;
    for (const VoidedLine& line : lines)
        rows.push_back(cellsOf(line));
    lvStorno->setRows(std::move(rows));
    lvStornoTotal->setRows({totalsOf(voidTotal(lines))});
    searched = period;
    setStatus("Stornobericht", " von " + formatDateTime(period.from) + " bis " + formatDateTime(period.to));
}

void VoidReportScreen::printOnPage()
{
    if (!pagePrinter.ShowPrinterDialog(this))
        return;
    PageList page{printedCells(lvStorno->table()->headerTexts()), {}};
    for (int row = 0; row < lvStorno->table()->rowCount(); ++row)
        page.rows.push_back(printedCells(lvStorno->table()->rowTexts(row)));
    page.rows.push_back(QStringList(page.headers.size(), QString()));
    if (!lvStornoTotal->rows().empty())
        page.rows.push_back(printedCells(lvStornoTotal->rows().front()));
    PrintListViewA4(
        pagePrinter, page,
        {.title = "Stornobericht von " + formatDateTime(searched.from) + " bis " + formatDateTime(searched.to),
         .footer = "gedruckt am " + formatDateTime(services.clock.now()),
         .leftMargin = pageMarginTwips});
}

void VoidReportScreen::exportVoids()
{
    exportCsv({"Stornobericht", "Ihre Daten wurden erfolgreich in", "exportiert."}, [this](const QString& path) {
        ExportListViewCSV(path, *lvStorno, {.withoutFirstColumn = true, .totals = lvStornoTotal});
    });
}

} // namespace morvel
