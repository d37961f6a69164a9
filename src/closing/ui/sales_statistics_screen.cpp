#include "closing/ui/sales_statistics_screen.h"

#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/sold_lines.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_canvas.h"
#include "printing/ui/page_printer.h"
#include "widgets/bar_chart.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;
const QColor barColour(0, 192, 0);

std::vector<ListColumn<ArticleSales>> salesColumns(const Language& texts)
{
    const auto header = [&](Text key) { return texts.GetLangText(key); };
    return {
        {header(Text::SalesColumnPlu), &ArticleSales::plu, SortMode::Amount, 0, Qt::AlignLeft},
        {header(Text::SalesColumnArticle), &ArticleSales::name, SortMode::Text, 1},
        {header(Text::SalesColumnQuantity),
         [](const ArticleSales& row) { return formatNumber(row.sales.quantity.value()); }, SortMode::Amount},
        {header(Text::SalesColumnAmount), [](const ArticleSales& row) { return formatCents(row.sales.gross.cents()); },
         SortMode::Amount},
        {header(Text::SalesColumnShare), [](const ArticleSales& row) { return formatNumber(row.share); },
         SortMode::Amount},
    };
}

} // namespace

SalesStatisticsScreen::SalesStatisticsScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
    : ReportScreen(services, "of_frmVerkaufsstatistik", {}, parent), pagePrinter(pagePrinter),
      ComboZeit(named<QComboBox>("ComboZeit")), ComboMonat(named<QComboBox>("ComboMonat")),
      ComboJahr(named<QComboBox>("ComboJahr")), ComboBediener2(named<QComboBox>("ComboBediener2")),
      ComboShow(named<QComboBox>("ComboShow")),
      lvArtikelName(new RowList<ArticleSales>("lvArtikelName", salesColumns(services.texts))),
      lblTitle(makeLabel("lblTitle")), lblArtikel(makeLabel("lblArtikel")), picArtStat(new BarChart("picArtStat"))
{
    addPeriodBar({.searchKeyName = "imgBBerichtSuche", .checkOrder = false});
    addPrintKey({"imgPrint2", "A4 Liste", "print"}, pagePrinter, *lvArtikelName,
                {.title = [this] { return printTitle(); }, .leftMargin = pageMarginTwips});
    addKey({"imgPrint", "A4 Grafik", "chart"}, [this] { printChart(); });

    addChoiceRow(body(), {{{}, {}, ComboZeit},
                          {{}, {}, ComboMonat},
                          {{}, {}, ComboJahr},
                          {"Label1", "Bediener:", ComboBediener2},
                          {{}, {}, ComboShow}});

    setFontSize(lblTitle, 11, QFont::Bold);
    // The titles wrap, so that the list keeps its half of the width for its five columns.
    lblTitle->setWordWrap(true);
    lblArtikel->setWordWrap(true);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(lblTitle);
    chartColumn->addWidget(lblArtikel);
    chartColumn->addWidget(picArtStat, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvArtikelName, 1);
    lists->addLayout(chartColumn, 1);
    body()->addLayout(lists, 1);
    lvArtikelName->setSorting(Sorting::FirstDescending);
    picArtStat->hide();
    ComboZeit->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    connect(ComboZeit, &QComboBox::activated, this, [this] { showPeriodKind(); });
    connect(ComboShow, &QComboBox::activated, this, [this] { runAction(this, [this] { drawChart(); }); });
    connect(lvArtikelName, &TouchList::rowChosen, this,
            [this](int row) { runAction(this, [&] { chooseArticle(row); }); });
}

void SalesStatisticsScreen::load()
{
    TranslateForm(this, services.texts);
    const QDateTime now = services.clock.now();
    setPeriod(sinceYesterday(services.clock.now()));
    fillCombo(ComboBediener2, operatorChoices(services.db, OperatorLabel::IdAndName),
              services.texts.GetLangText(Text::SalesAllOperators));
    std::vector<ComboEntry> months;
    for (int month = 1; month <= 12; ++month)
        months.push_back({month, monthName(month)});
    fillCombo(ComboMonat, months);
    std::vector<ComboEntry> years;
    const QDateTime firstSale = GetFirstVWarenDate(services.db);
    const int firstYear =
        firstSale.isValid() ? std::min(firstSale.date().year(), now.date().year()) : now.date().year();
    for (int year = firstYear; year <= now.date().year(); ++year)
        years.push_back({year, QString::number(year)});
    fillCombo(ComboJahr, years);
    selectId(ComboJahr, now.date().year());
    fillCombo(ComboZeit, {{0, "Zeitraum (von-bis)"}, {1, "monatlich"}});
    fillCombo(ComboShow, {{0, "Stundenstatistik"}, {1, "Tagesstatistik"}});
    showPeriodKind();
    setStatus(services.texts.GetLangText(Text::SalesStatus), " ");
}

bool SalesStatisticsScreen::monthly() const
{
    return currentId(ComboZeit) == 1;
}

void SalesStatisticsScreen::showPeriodKind()
{
    ComboMonat->setVisible(monthly());
    ComboJahr->setVisible(monthly());
    for (const char* field : {"txtUserDatumVon1", "txtUserDatumBis1"})
        findChild<QLineEdit*>(field)->setVisible(!monthly());
}

void SalesStatisticsScreen::fill(const Period& period)
{
    searched = {.from = period.from, .to = period.to, .toInclusive = true, .stamp = BillSelection::Stamp::Line};
    searchedMonth.clear();
    if (monthly()) {
        const QDate first(int(currentId(ComboJahr)), int(currentId(ComboMonat)), 1);
        searched.from = first.startOfDay();
        searched.to = first.addMonths(1).startOfDay().addSecs(-1);
        searchedMonth = ComboMonat->currentText() + u' ' + ComboJahr->currentText();
    }
    if (const qint64 personalId = currentId(ComboBediener2); personalId != 0)
        searched.personalId = personalId;
    lblTitle->clear();
    lblArtikel->clear();
    picArtStat->hide();
    ComboZeit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lvArtikelName->setRows(salesByArticle(services.db, searched));
}

void SalesStatisticsScreen::chooseArticle(int row)
{
    const ArticleSales& article = lvArtikelName->rows().at(row);
    if (!parseInteger(article.plu))
        return; // a line kind, which has no chart
    chartPlu = article.plu;
    lblArtikel->setText(formatNumber(article.sales.quantity.value()) + " x " + article.name + " - " +
                        formatCents(article.sales.gross.cents()) + u' ' +
                        services.settings.GetINIValue(setting::smCurrency) +
                        ", Anteil: " + formatNumber(article.share) + '%');
    drawChart();
}

void SalesStatisticsScreen::drawChart()
{
    if (chartPlu.isEmpty())
        return;
    const bool byDay = currentId(ComboShow) == 1;
    const Language& texts = services.texts;
    if (!searchedMonth.isEmpty())
        lblTitle->setText(texts.GetLangText(byDay ? Text::SalesSecondTitleMonth : Text::SalesTitleMonth) + u' ' +
                          searchedMonth);
    else
        lblTitle->setText(texts.GetLangText(byDay ? Text::SalesSecondTitleFrom : Text::SalesTitleFrom) + u' ' +
                          formatDateTime(searched.from) + u' ' + texts.GetLangText(Text::SalesTitleTo) + u' ' +
                          formatDateTime(searched.to));

    const std::vector<Bucket> slotted =
        salesOfArticleBySlot(services.db, searched, chartPlu, byDay ? SalesSlots::Days : SalesSlots::Hours);
    BarChartData chart{.unit = services.settings.GetINIValue(setting::smCurrency), .rows = {}, .series = {}};
    BarSeries bars{.label = {}, .colour = barColour, .values = {}, .texts = {}};
    for (std::size_t slot = 0; slot < slotted.size(); ++slot) {
        const Bucket& sold = slotted[slot];
        chart.rows << QString::number(slot + 1);
        bars.values.push_back(sold.gross.value());
        bars.texts << (sold.gross.value() > 0
                           ? formatCents(sold.gross.cents()) + u'(' + formatNumber(sold.quantity.value()) + u')'
                           : QString());
    }
    chart.series.push_back(std::move(bars));
    picArtStat->setChart(std::move(chart));
    picArtStat->show();
}

QString SalesStatisticsScreen::printTitle() const
{
    const Language& texts = services.texts;
    return searchedMonth.isEmpty()
               ? texts.GetLangText(Text::SalesPrintTitleFrom) + u' ' + formatDateTime(searched.from) + u' ' +
                     texts.GetLangText(Text::SalesTitleTo) + u' ' + formatDateTime(searched.to)
               : texts.GetLangText(Text::SalesPrintTitleMonth) + u' ' + searchedMonth;
}

/// The chart that is shown, under its two title lines.
void SalesStatisticsScreen::printChart()
{
    if (!picArtStat->isVisible() || !pagePrinter.ShowPrinterDialog(this))
        return;
    PageCanvas page(pagePrinter.device(), lblTitle->text());
    page.setFont(11, QFont::Bold);
    page.print(pageMarginTwips, 800, lblTitle->text());
    page.setFont(9);
    page.print(pageMarginTwips, 800 + page.textHeight() * 1.6, lblArtikel->text());
    const double top = 800 + page.textHeight() * 4;
    paintBarChart(page.drawing(),
                  QRectF(pageMarginTwips, top, page.width() - 2 * pageMarginTwips, page.height() * 0.55),
                  picArtStat->chart());
    page.endDocument();
}

} // namespace morvel
