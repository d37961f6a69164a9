#pragma once

#include "closing/revenue/sum.h"
#include "closing/start_charts.h"
#include "register/order_handling/open_orders.h"
#include "widgets/bar_chart.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

#include <array>

class QGridLayout;
class QLabel;

namespace morvel {

class Devices;
class PagePrinter;
class ReportView;
class VatPanel;
struct Services;

/// The charts of the start page, drawn from their figures: one bar per operator, three per day with a legend, and
/// what the open period took against what its open orders hold.
BarChartData operatorChartData(const std::vector<OperatorTaking>& takings, const QString& title);
BarChartData daysChartData(const std::array<DayTaking, 5>& days, const QString& title, const QStringList& series);
BarChartData paidChartData(Sum paid, Sum open, const QString& label);

/// `of_frm_Start`: the office's first screen, a dashboard of the open period. Up to 1024 pixels wide it shows one
/// panel at a time, chosen by its tabs; wider, all four at once.
class StartPage : public OfficeScreen {
    Q_OBJECT

public:
    StartPage(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent);

    /// The page is narrow up to this width.
    static constexpr int narrowWidth = 1024;

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reload();
    void fillFigures();
    void fillDateAndAddress();
    void fillOperatorChart();
    void fillDaysChart();
    void fillOpenOrders();
    void showPanel(int tab);
    void arrange();
    void printOnPage(const ReportView& list, const QString& title);

    const Services& services;
    Devices& devices;
    PagePrinter& pagePrinter;
    QLabel* lblDateTime;
    QLabel* lblIP;
    ReportView* lvStat1;
    ReportView* lvStat2;
    BarChart* MSChart1;
    BarChart* MSChart2;
    RowList<ListedOrder>* lvOpenOrder;
    BarChart* MSChart3;
    QGridLayout* grid;
    std::vector<QWidget*> panels; ///< pbUmsatz, pbStat1, pbStat2, pbStat3, in the order of their tabs
    std::vector<TouchButton*> tabKeys;
    VatPanel* pbUpdate = nullptr; ///< none in training
    TouchButton* cmdStat4 = nullptr;
    Sum dblBezahlt;
};

} // namespace morvel
