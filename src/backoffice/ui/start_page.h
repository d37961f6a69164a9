#pragma once

#include "closing/revenue/sum.h"
#include "widgets/office/office_screen.h"

class QGridLayout;
class QLabel;

namespace morvel {

class DaysChart;
class Devices;
class OpenOrdersView;
class OperatorChart;
class PagePrinter;
class ReportView;
class VatPanel;
struct Services;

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
    OperatorChart* MSChart1;
    DaysChart* MSChart2;
    OpenOrdersView* openOrders; ///< lvOpenOrder and MSChart3
    QGridLayout* grid;
    std::vector<QWidget*> panels; ///< pbUmsatz, pbStat1, pbStat2, pbStat3, in the order of their tabs
    std::vector<TouchButton*> tabKeys;
    VatPanel* pbUpdate = nullptr; ///< none in training
    TouchButton* cmdStat4 = nullptr;
    Sum dblBezahlt; ///< an exact sum, not a double
};

} // namespace morvel
