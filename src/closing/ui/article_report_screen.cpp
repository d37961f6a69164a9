#include "closing/ui/article_report_screen.h"

#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_printer.h"
#include "widgets/controls.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;

std::vector<ListColumn<ArticleLines>> articleColumns(const Language& texts)
{
    const auto header = [&](Text key) { return texts.GetLangText(key); };
    // The row that says there is nothing has a name alone.
    const auto figure = [](auto text) {
        return [text](const ArticleLines& row) { return row.id == 0 ? QString() : text(row); };
    };
    return {
        {header(Text::ArticleReportColumnPlu), &ArticleLines::plu},
        {header(Text::ArticleReportColumnName), &ArticleLines::name, SortMode::Text, 1},
        {header(Text::ArticleReportColumnPrice),
         figure([](const ArticleLines& row) { return formatAmount(row.price); }), SortMode::Amount},
        {header(Text::ArticleReportColumnSold),
         figure([](const ArticleLines& row) { return QString::number(row.sold); }), SortMode::Amount},
        {header(Text::ArticleReportColumnSoldAmount),
         figure([](const ArticleLines& row) { return formatAmount(row.price * row.sold); }), SortMode::Amount},
        {header(Text::ArticleReportColumnVoided),
         figure([](const ArticleLines& row) { return QString::number(row.voided); }), SortMode::Amount},
        {header(Text::ArticleReportColumnVoidedAmount),
         figure([](const ArticleLines& row) { return formatAmount(row.price * row.voided); }), SortMode::Amount},
    };
}

} // namespace

ArticleReportScreen::ArticleReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : ReportScreen(services, "of_frmBerichtartikel", {}, parent), ComboBediener2(named<QComboBox>("ComboBediener2")),
      ComboZAbschlag2(named<QComboBox>("ComboZAbschlag2")),
      lvArtikelName(new RowList<ArticleLines>("lvArtikelName", articleColumns(services.texts)))
{
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodBar({.searchKeyName = "imgBBerichtSuche", .checkOrder = false, .afterPick = [this](int) {
                      fillClosingChoice(ComboZAbschlag2, this->services.db, periodOf(periodBar()).value_or(Period{}));
                  }});
    // On the page printer chosen last, without asking.
    imgPrint = addPrintKey({"imgPrint", "A4", "print"}, pagePrinter, *lvArtikelName,
                           {.title = [this] { return printTitle; }, .leftMargin = pageMarginTwips, .asks = false});

    addChoiceRow(body(), {{"Label1", "Bediener:", ComboBediener2}, {"Label24", "Z-Abschlag:", ComboZAbschlag2}});
    lvArtikelName->setSorting(Sorting::FirstDescending);
    body()->addWidget(lvArtikelName, 1);
}

void ArticleReportScreen::load()
{
    TranslateForm(this, services.texts);
    imgPrint->setEnabled(!services.settings.GetINIValue(setting::FormularPrinterStandard).trimmed().isEmpty());
    const Period start = sinceYesterday(services.clock.now());
    fillClosingChoice(ComboZAbschlag2, services.db, start);
    setPeriod(start);
    fillCombo(ComboBediener2, operatorChoices(services.db, OperatorLabel::IdAndName),
              services.texts.GetLangText(Text::ArticleReportAllOperators));
    search();
    setStatus(services.texts.GetLangText(Text::ArticleReportStatus), " ");
}

void ArticleReportScreen::fill(const Period& period)
{
    const Language& texts = services.texts;
    BillSelection selection{.from = period.from, .to = period.to, .toInclusive = true};
    if (const std::optional<Closing> closing = chosenClosing(ComboZAbschlag2, services.db)) {
        selection = {.closing = closing->Nr};
        printTitle = texts.GetLangText(Text::ArticleReportClosingTitle) + u' ' + QString::number(closing->Nr) + u' ' +
                     texts.GetLangText(Text::ArticleReportClosingFrom) + u' ' + formatDateTime(closing->DatumVon) +
                     u' ' + texts.GetLangText(Text::ArticleReportClosingTo) + u' ' + formatDateTime(closing->DatumBis);
    } else {
        printTitle = texts.GetLangText(Text::ArticleReportPeriodTitle) + u' ' + formatDateTime(period.from) + u' ' +
                     texts.GetLangText(Text::ArticleReportPeriodTo) + u' ' + formatDateTime(period.to);
    }
    if (const qint64 personalId = currentId(ComboBediener2); personalId != 0)
        selection.personalId = personalId;
    selection.stamp = BillSelection::Stamp::Line;
    std::vector<ArticleLines> articles = articleLinesOf(services.db, selection);
    if (articles.empty())
        articles.push_back({.name = texts.GetLangText(Text::ArticleReportNone)});
    lvArtikelName->setRows(std::move(articles));
}

bool ArticleReportScreen::periodFieldsApply() const
{
    return currentId(ComboZAbschlag2) == 0;
}

} // namespace morvel
