#pragma once

#include "closing/revenue/sum.h"
#include "closing/start_charts.h"
#include "register/order_handling/open_orders.h"
#include "register/order_handling/ui/open_orders_dialog.h"
#include "widgets/bar_chart.h"
#include "widgets/lists/touch_list.h"

#include <array>

namespace morvel {

class Language;
struct Services;

/// The charts of the open period, drawn from their figures: one bar per operator, three per day with a legend, and
/// what the open period took against what its open orders hold.
BarChartData operatorChartData(const std::vector<OperatorTaking>& takings, const QString& title);
BarChartData daysChartData(const std::array<DayTaking, 5>& days, const QString& title, const QStringList& series);
BarChartData paidChartData(Sum paid, Sum open, const QString& label);

/// What the start charts say: the office's start page takes it from the language file, the register office has its
/// own words.
struct StartChartTexts {
    QString operatorTitle;
    QString daysTitle;      ///< the date of the first day follows at once
    QStringList daysSeries; ///< all, food, drinks
    QString paidLabel;
};

StartChartTexts startPageTexts(const Language& texts);

/// The revenue of each active operator in the open period. A fill that fails, or finds no active operator, keeps what
/// the chart showed.
class OperatorChart : public BarChart {
    Q_OBJECT

public:
    OperatorChart(const QString& name, const QString& title);
    void fill(const Services& services);

private:
    QString title;
};

/// What the last five days took, in all, of food and of drinks.
class DaysChart : public BarChart {
    Q_OBJECT

public:
    DaysChart(const QString& name, const StartChartTexts& texts);
    void fill(const Services& services);

private:
    QString title;
    QStringList series;
};

/// The open orders beside the chart of what the open period took against what they hold.
class OpenOrdersView : public QWidget {
    Q_OBJECT

public:
    struct Options {
        OrderScope scope;
        QString paidLabel;
        OpenOrderWidths widths;
    };

    OpenOrdersView(const Services& services, const Options& options, QWidget* parent = nullptr);

    /// Lists the orders and draws the chart with what was paid.
    void fill(Sum paid);

    RowList<ListedOrder>* const lvOpenOrder;
    BarChart* const MSChart3;

private:
    const Services& services;
    Options options;
};

} // namespace morvel
