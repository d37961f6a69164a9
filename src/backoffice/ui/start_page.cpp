#include "backoffice/ui/start_page.h"

#include "backoffice/ui/vat_panel.h"
#include "closing/report_prints.h"
#include "closing/revenue/start_figures.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/network_address.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_documents.h"
#include "printing/ui/print_warning.h"
#include "register/order_handling/ui/open_orders_dialog.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/report_view.h"
#include "widgets/look/colours.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;
constexpr QSize minimumChart{260, 200};
constexpr QColor totalColour = colours::accent;
constexpr QColor foodColour = colours::confirm;
constexpr QColor drinksColour = colours::warning;

QString chartValue(Sum value)
{
    return formatCents(value.cents());
}

BarSeries seriesOf(const QString& label, QColor colour, const std::vector<Sum>& values)
{
    BarSeries series{.label = label, .colour = colour, .values = {}, .texts = {}};
    for (const Sum value : values) {
        series.values.push_back(value.value());
        series.texts << chartValue(value);
    }
    return series;
}

/// A panel of the page: a caption over its content.
QWidget* panelOf(const QString& name, const QString& caption, QWidget* content, QLayout* keys = nullptr)
{
    auto* panel = named<QWidget>(name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    if (!caption.isEmpty() || keys) {
        auto* head = new QHBoxLayout;
        QLabel* label = makeLabel(name + "Caption", caption);
        setFontSize(label, 12, QFont::Bold);
        head->addWidget(label, 1);
        if (keys)
            head->addLayout(keys);
        column->addLayout(head);
    }
    column->addWidget(content, 1);
    return panel;
}

} // namespace

BarChartData operatorChartData(const std::vector<OperatorTaking>& takings, const QString& title)
{
    BarChartData chart{
        .direction = BarChartData::Direction::Vertical, .title = title, .unit = {}, .rows = {}, .series = {}};
    std::vector<Sum> values;
    for (const OperatorTaking& taking : takings) {
        chart.rows << taking.login;
        values.push_back(taking.revenue);
    }
    chart.series.push_back(seriesOf({}, totalColour, values));
    return chart;
}

BarChartData daysChartData(const std::array<DayTaking, 5>& days, const QString& title, const QStringList& series)
{
    BarChartData chart{
        .direction = BarChartData::Direction::Vertical, .title = title, .unit = {}, .rows = {}, .series = {}};
    std::vector<Sum> totals, food, drinks;
    for (const DayTaking& day : days) {
        chart.rows << formatDate(day.day);
        totals.push_back(day.total);
        food.push_back(day.food);
        drinks.push_back(day.drinks);
    }
    chart.series = {seriesOf(series.value(0), totalColour, totals), seriesOf(series.value(1), foodColour, food),
                    seriesOf(series.value(2), drinksColour, drinks)};
    return chart;
}

BarChartData paidChartData(Sum paid, Sum open, const QString& label)
{
    BarChartData chart{
        .direction = BarChartData::Direction::Vertical, .title = {}, .unit = {}, .rows = {}, .series = {}};
    chart.rows << label;
    chart.series = {seriesOf("bezahlt", totalColour, {paid}), seriesOf("offen", drinksColour, {open})};
    return chart;
}

StartPage::StartPage(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent)
    : OfficeScreen("of_frm_Start", {}, parent), services(services), devices(devices), pagePrinter(pagePrinter),
      lblDateTime(makeLabel("lblDateTime", "Datum")), lblIP(makeLabel("lblIP")), lvStat1(new ReportView("lvStat1")),
      lvStat2(new ReportView("lvStat2", ReportView::Columns::WithCategory)), MSChart1(new BarChart("MSChart1")),
      MSChart2(new BarChart("MSChart2")),
      lvOpenOrder(new RowList<ListedOrder>("lvOpenOrder", openOrderColumns(services.texts))),
      MSChart3(new BarChart("MSChart3"))
{
    for (const auto& [name, caption] : {std::pair{"cmdStat1", "Abrechnung"},
                                        {"cmdStat2", "Bediener"},
                                        {"cmdStat3", "Tagesumsätze"},
                                        {"cmdStat5", "Offene Bestellungen"}})
        tabKeys.push_back(addTab({name, caption, {}}));
    connect(this, &OfficeScreen::tabChosen, this, &StartPage::showPanel);
    // In training the panel would change the live register's settings file with the copy's rates.
    if (!services.session.blnTrainingMode) {
        pbUpdate = new VatPanel(services, this);
        cmdStat4 = addKey({"cmdStat4", "MwSt Tool", "euro"}, [this] { pbUpdate->open(); });
        connect(pbUpdate, &VatPanel::changed, this, [this] { reload(); });
    }
    addKey({"cmdReload", "Aktualisieren", "refresh"}, [this] { reload(); });

    // Figures: the totals and the categories side by side, each with its two prints.
    const QString totalsTitle = services.texts.GetLangText(Text::StartTotalsTitle);
    const QString categoriesTitle = services.texts.GetLangText(Text::StartCategoriesTitle);
    const auto printKeys = [&](const QString& receiptKey, const QString& pageKey, std::function<void()> onReceipt,
                               std::function<void()> onPage) {
        auto* row = new QHBoxLayout;
        for (const auto& [name, caption, icon, action] :
             {std::tuple{receiptKey, "Bon", "receipt", onReceipt}, {pageKey, "A4", "print", onPage}}) {
            auto* key = new TouchButton(name, caption, icon);
            connect(key, &TouchButton::clicked, this, [this, action] { runAction(this, action); });
            row->addWidget(key);
        }
        return row;
    };
    auto* figures = new QWidget;
    auto* lists = new QHBoxLayout(figures);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(panelOf(
        "Label10", totalsTitle, lvStat1,
        printKeys(
            "ImageUserStatPrint11", "ImageUserStatPrint12",
            [this, totalsTitle] { warnIfRefused(this, printFigures(this->devices, totalsTitle, lvStat1->rows())); },
            [this, totalsTitle] { printOnPage(*lvStat1, totalsTitle); })));
    lists->addWidget(panelOf("Label11", categoriesTitle, lvStat2,
                             printKeys(
                                 "ImageUserStatPrint21", "ImageUserStatPrint22",
                                 [this, categoriesTitle] {
                                     warnIfRefused(
                                         this, printCategoryReport(this->devices, categoriesTitle, lvStat2->rows()));
                                 },
                                 [this, categoriesTitle] { printOnPage(*lvStat2, categoriesTitle); })));

    auto* orders = new QWidget;
    auto* ordersRow = new QHBoxLayout(orders);
    ordersRow->setContentsMargins(0, 0, 0, 0);
    ordersRow->addWidget(lvOpenOrder, 3);
    ordersRow->addWidget(MSChart3, 2);

    panels = {panelOf("pbUmsatz", {}, figures), panelOf("pbStat1", {}, MSChart1), panelOf("pbStat2", {}, MSChart2),
              panelOf("pbStat3", "Im Moment sind folgende Bestellungen noch offen.", orders)};

    auto* info = new QHBoxLayout;
    info->addWidget(makeLabel("Label9", "Heute ist der"));
    info->addWidget(lblDateTime, 1);
    info->addWidget(lblIP);
    body()->addLayout(info);
    grid = new QGridLayout;
    grid->addWidget(panels[0], 0, 0);
    grid->addWidget(panels[1], 0, 1);
    grid->addWidget(panels[3], 1, 0);
    grid->addWidget(panels[2], 1, 1);
    for (BarChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setMinimumSize(minimumChart);
    body()->addLayout(grid, 1);
}

void StartPage::load()
{
    TranslateForm(this, services.texts);
    reload();
    showPanel(0);
    if (pbUpdate && services.settings.GetINIValue(setting::UpdateMassage1) == "0")
        pbUpdate->open();
}

void StartPage::reload()
{
    fillFigures();
    fillDateAndAddress();
    // A chart that fails keeps what it showed; the others are still filled.
    for (void (StartPage::*fill)() :
         {&StartPage::fillOperatorChart, &StartPage::fillDaysChart, &StartPage::fillOpenOrders})
        runAction(this, [&] { (this->*fill)(); });
}

void StartPage::fillFigures()
{
    StartFigures figures = FillStartFigures(services);
    lvStat1->showReport(std::move(figures.totals));
    lvStat2->showReport(std::move(figures.categories));
    dblBezahlt = figures.gross;
}

void StartPage::fillDateAndAddress()
{
    const QDateTime now = services.clock.now();
    const QDate today = now.date();
    lblDateTime->setText(formatDate(today) + "  " + formatTime(now.time()) + ", " +
                         QLocale(QLocale::German).dayName(today.dayOfWeek()) + ", " +
                         QString::number(weekFromSunday(today)) + '.' + services.texts.GetLangText(Text::CalendarWeek));
    lblIP->setText("IP-Adresse: " + thisComputersAddress().value_or(QString()));
}

void StartPage::fillOperatorChart()
{
    const std::vector<OperatorTaking> takings = operatorTakings(services.db);
    if (!takings.empty())
        MSChart1->setChart(operatorChartData(takings, services.texts.GetLangText(Text::OperatorChartTitle)));
}

void StartPage::fillDaysChart()
{
    const QDate today = services.clock.now().date();
    const Language& texts = services.texts;
    MSChart2->setChart(daysChartData(lastFiveDays(services.db, today),
                                     texts.GetLangText(Text::DaysChartTitle) + u' ' + formatDate(today.addDays(-4)),
                                     {texts.GetLangText(Text::DaysChartTotal), texts.GetLangText(Text::DaysChartFood),
                                      texts.GetLangText(Text::DaysChartDrinks)}));
}

void StartPage::fillOpenOrders()
{
    std::vector<ListedOrder> orders = LoadOpenOrderList(services, OrderScope::ThisRegister);
    Cents open = 0;
    for (const ListedOrder& order : orders)
        open += order.total;
    lvOpenOrder->setRows(std::move(orders));
    MSChart3->setChart(paidChartData(dblBezahlt, Sum(fromCents(open)), " bezahlt     |       offen  "));
}

void StartPage::showPanel(int tab)
{
    showTab(tab);
    arrange();
}

void StartPage::resizeEvent(QResizeEvent* event)
{
    OfficeScreen::resizeEvent(event);
    arrange();
}

void StartPage::arrange()
{
    const bool narrow = width() <= narrowWidth;
    for (TouchButton* key : tabKeys)
        key->setVisible(narrow);
    // Wide, the panel's key shows once the panel no longer opens by itself.
    if (cmdStat4)
        cmdStat4->setVisible(narrow || services.settings.GetINIValue(setting::UpdateMassage1) != "0");
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->setVisible(!narrow || int(i) == currentTab());
    // A row or column whose panels are hidden takes no room.
    for (int line = 0; line < 2; ++line) {
        bool rowShown = false;
        bool columnShown = false;
        for (QWidget* panel : panels) {
            int row, column, rows, columns;
            grid->getItemPosition(grid->indexOf(panel), &row, &column, &rows, &columns);
            rowShown = rowShown || (row == line && !panel->isHidden());
            columnShown = columnShown || (column == line && !panel->isHidden());
        }
        grid->setRowStretch(line, rowShown ? 1 : 0);
        grid->setColumnStretch(line, columnShown ? 1 : 0);
    }
}

void StartPage::printOnPage(const ReportView& list, const QString& title)
{
    if (!list.rows().empty() && pagePrinter.ShowPrinterDialog(this))
        PrintListViewA4(pagePrinter, pageListOf(*list.table()),
                        {.title = title, .footer = {}, .leftMargin = pageMarginTwips});
}

} // namespace morvel
