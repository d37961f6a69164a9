#include "closing/ui/cash_journal_screen.h"

#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_documents.h"
#include "widgets/controls.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/list_export.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;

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
        {"Gesamt",
         [](const JournalLine& line) {
             return formatCents(Bucket::ofLine(line.quantity, line.price, 0).gross.cents());
         },
         SortMode::Amount},
        {"Bediener", &JournalLine::login},
        {"Bon Nr.", &JournalLine::receiptNumber, SortMode::Text, 0, Qt::AlignRight},
    };
}

const std::vector<ComboEntry> sortChoices{{0, "Datum"},    {1, "ID"},        {2, "Artikel"},
                                          {3, "Preis"},    {4, "Menge"},     {5, "Steuer"},
                                          {6, "Bediener"}, {7, "Bonnummer"}, {8, "Zahlungsmethode"}};

} // namespace

CashJournalScreen::CashJournalScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : ReportScreen(services, "of_frmKassenjournal", {}, parent), pagePrinter(pagePrinter),
      cmbPersonal(named<QComboBox>("cmbPersonal")), cmbSortieren(named<QComboBox>("cmbSortieren")),
      LvKJ(new RowList<JournalLine>("LvKJ", journalColumns())), lblKJTotal(makeLabel("lblKJTotal", "Gesamt: ")),
      lblKJTax(makeLabel("lblKJTax", "inkl. Mwst.: ")), lblKJohneTax(makeLabel("lblKJohneTax", "ohne Mwst.: "))
{
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodFields("cmdKJSearch");
    findChild<TouchButton*>("cmdKJSearch")->setToolTip("nächster Monat");
    addKey({"cmdKJPrint", "A4", "print"}, [this] { printOnPage(); });
    addKey({"cmdKJExportXLS", "CSV", "export"}, [this] { exportLines(); });

    addChoiceRow(body(), {{"Label1", "Bediener:", cmbPersonal}, {"Label3", "Sortieren nach", cmbSortieren}});

    LvKJ->setSortable(true);
    LvKJ->setColumnHidden(0, true);
    body()->addWidget(LvKJ, 1);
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
    TranslateForm(this, services.texts);
    fillCombo(cmbPersonal, operatorChoices(services.db, OperatorLabel::IdAndName),
              services.texts.GetLangText(Text::CashJournalAllOperators));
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
    std::vector<JournalLine> lines = cashJournalLines(services.db, selection, JournalOrder(currentId(cmbSortieren)));
    const Bucket total = journalTotal(lines);
    LvKJ->setRows(std::move(lines));
    searched = period;

    const QString currency = u' ' + services.settings.GetINIValue(setting::smCurrency);
    const Sum vat = total.vat.rounded(2);
    const QString gross = "Gesamt: " + formatCents(total.gross.cents()) + currency;
    const QString withVat = "inkl. Mwst " + formatCents(vat.cents()) + currency;
    const QString net = "ohne MwSt.: " + formatCents((total.gross - vat).cents()) + currency;
    lblKJTotal->setText(gross);
    lblKJTax->setText(withVat);
    lblKJohneTax->setText(net);
    footer = gross + QString(5, u' ') + withVat + QString(5, u' ') + net;
}

void CashJournalScreen::printOnPage()
{
    if (!pagePrinter.ShowPrinterDialog(this))
        return;
    const Language& texts = services.texts;
    const QString title = texts.GetLangText(Text::CashJournalTitleFrom) + u' ' + formatDateTime(searched.from) + u' ' +
                          texts.GetLangText(Text::CashJournalTitleTo) + u' ' + formatDateTime(searched.to);
    PrintListViewA4(pagePrinter, withoutFirstColumn(pageListOf(*LvKJ->table())),
                    {.title = title, .footer = std::exchange(footer, {}), .leftMargin = pageMarginTwips});
}

void CashJournalScreen::exportLines()
{
    const Language& texts = services.texts;
    exportCsv(
        {"Kassenjournal", texts.GetLangText(Text::ExportDoneBeforePath), texts.GetLangText(Text::ExportDoneAfterPath)},
        [this](const QString& path) { ExportListViewCSV(path, *LvKJ); });
}

} // namespace morvel
