#include "closing/ui/void_report_screen.h"

#include "closing/ui/report_choices.h"
#include "closing/void_report.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/void_reasons.h"
#include "core/services.h"
#include "printing/ui/page_printer.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 900;

std::vector<ListColumn<VoidedLine>> voidColumns()
{
    return {
        {"", [](const VoidedLine& line) { return QString::number(line.billId); }, SortMode::Amount},
        {"Datum", [](const VoidedLine& line) { return formatDateTime(line.time); }, SortMode::Date},
        {"Stornogrund", &VoidedLine::reason, SortMode::Text, 1},
        {"Artikel", &VoidedLine::article, SortMode::Text, 2},
        {"Preis", [](const VoidedLine& line) { return formatAmount(line.price); }, SortMode::Amount},
        {"Menge", [](const VoidedLine& line) { return formatNumber(line.quantity); }, SortMode::Amount, 0,
         Qt::AlignCenter},
        {"MwSt.%", [](const VoidedLine& line) { return formatNumber(line.rate); }, SortMode::Amount, 0,
         Qt::AlignCenter},
        {"Gesamt",
         [](const VoidedLine& line) { return formatCents(Bucket::ofLine(line.quantity, line.price, 0).gross.cents()); },
         SortMode::Amount},
        {"Bediener", &VoidedLine::login, SortMode::Text, 0, Qt::AlignRight},
        {"Bonnr.", &VoidedLine::receiptNumber, SortMode::Text, 0, Qt::AlignRight},
        {"Zahlung", &VoidedLine::method, SortMode::Text, 0, Qt::AlignRight},
        {"", [](const VoidedLine& line) { return QString::number(line.billKind); }},
    };
}

/// The gross under the prices, the VAT under the rates and the net under the line totals.
std::vector<TotalUnder<Bucket>> totalsUnder()
{
    return {{"Artikel", [](const Bucket&) { return QStringLiteral("Gesamt:"); }},
            {"Preis", [](const Bucket& total) { return formatCents(total.gross.cents()); }},
            {"MwSt.%", [](const Bucket& total) { return formatCents(total.vat.cents()); }},
            {"Gesamt", [](const Bucket& total) { return formatCents((total.gross - total.vat).cents()); }}};
}

/// The bill's id and the bill's kind, which the list keeps hidden.
const std::vector<int> hiddenColumns = {0, 11};

} // namespace

VoidReportScreen::VoidReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : ReportScreen(services, "of_frmStornobericht", {}, parent), ComboBediener2(named<QComboBox>("ComboBediener2")),
      ComboStornogrund(named<QComboBox>("ComboStornogrund")),
      lvStorno(new RowList<VoidedLine>("lvStorno", voidColumns()))
{
    for (const int column : hiddenColumns)
        lvStorno->setColumnHidden(column, true);
    lvStornoTotal = new TotalsRow<Bucket>("lvStornoTotal", *lvStorno, totalsUnder());
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodFields("imgBBerichtSuche", PeriodEnd::EndOfMinute);
    addCsvKey({"cmdZAExportXLS", "CSV", "export"}, *lvStorno, exportedTo("Stornobericht"),
              {.withoutFirstColumn = true, .totals = lvStornoTotal});
    addPrintKey({"cmdKJPrint", "A4", "print"}, pagePrinter, *lvStorno,
                {.title = [this] { return periodTitle("Stornobericht", searched); },
                 .leftMargin = pageMarginTwips,
                 .leftOut = hiddenColumns,
                 .footer = [this] { return "gedruckt am " + formatDateTime(this->services.clock.now()); },
                 .totals = lvStornoTotal});

    addChoiceRow(body(), {{"Label1", "Bediener:", ComboBediener2}, {"Label3", "Stornogrund:", ComboStornogrund}});

    lvStorno->setSorting(Sorting::FirstDescending);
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
    std::vector<VoidedLine> lines =
        voidedLines(services.db, selection, reason == 0 ? std::nullopt : std::optional<Id>(reason));
    lvStornoTotal->setTotal(voidTotal(lines));
    lvStorno->setRows(std::move(lines));
    searched = period;
}

/// Also after a period that the fields refused.
void VoidReportScreen::afterSearch()
{
    setStatus("Stornobericht", periodTexts());
}

} // namespace morvel
