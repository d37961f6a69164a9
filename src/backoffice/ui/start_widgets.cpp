#include "backoffice/ui/start_widgets.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>

namespace morvel {
namespace {

constexpr QSize minimumChart{260, 200};
constexpr QSize minimumPaidChart{200, 200};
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

StartChartTexts startPageTexts(const Language& texts)
{
    return {.operatorTitle = texts.GetLangText(Text::OperatorChartTitle),
            .daysTitle = texts.GetLangText(Text::DaysChartTitle) + u' ',
            .daysSeries = {texts.GetLangText(Text::DaysChartTotal), texts.GetLangText(Text::DaysChartFood),
                           texts.GetLangText(Text::DaysChartDrinks)},
            .paidLabel = " bezahlt     |       offen  "};
}

OperatorChart::OperatorChart(const QString& name, const QString& title) : BarChart(name), title(title)
{
    setMinimumSize(minimumChart);
}

void OperatorChart::fill(const Services& services)
{
    const std::vector<OperatorTaking> takings = operatorTakings(services.db);
    if (!takings.empty())
        setChart(operatorChartData(takings, title));
}

DaysChart::DaysChart(const QString& name, const StartChartTexts& texts)
    : BarChart(name), title(texts.daysTitle), series(texts.daysSeries)
{
    setMinimumSize(minimumChart);
}

void DaysChart::fill(const Services& services)
{
    const QDate today = services.clock.now().date();
    setChart(daysChartData(lastFiveDays(services.db, today), title + formatDate(today.addDays(-4)), series));
}

OpenOrdersView::OpenOrdersView(const Services& services, const Options& options, QWidget* parent)
    : QWidget(parent),
      lvOpenOrder(new RowList<ListedOrder>("lvOpenOrder", openOrderColumns(services.texts, options.widths))),
      MSChart3(new BarChart("MSChart3")), services(services), options(options)
{
    // Two bars need less room than the list's five columns.
    MSChart3->setMinimumSize(minimumPaidChart);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lvOpenOrder, 2);
    row->addWidget(MSChart3, 1);
}

void OpenOrdersView::fill(Sum paid)
{
    std::vector<ListedOrder> orders = LoadOpenOrderList(services, options.scope, OrderPlaces::Stored);
    Cents open = 0;
    for (const ListedOrder& order : orders)
        open += order.total;
    lvOpenOrder->setRows(std::move(orders));
    MSChart3->setChart(paidChartData(paid, Sum(fromCents(open)), options.paidLabel));
}

} // namespace morvel
