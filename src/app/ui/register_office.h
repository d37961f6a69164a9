#pragma once

#include "app/ui/office_entry.h"
#include "closing/revenue/sum.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;

namespace morvel {

class DaysChart;
class OfficeScreen;
class OpenOrdersView;
class OperatorChart;
class ScreenStack;
class TouchButton;
struct Services;

/// `frmAdminOffice`: the office of the register itself, for the till's screen. A column of keys on the left, and
/// beside it one panel at a time: the start panel with its charts and the open orders of every register, or one of
/// the back office's reports, its staff or its happy hours. It takes turns in the main window like the office and
/// keeps its captions as designed.
class RegisterOffice : public QWidget {
    Q_OBJECT

public:
    /// The keys between "Artikelverwaltung" and "Statistik" enter `entries`, as the office's menus do.
    RegisterOffice(const Services& services, const std::vector<OfficeEntry>& entries, QWidget* window);

    /// Fills the start panel; it is filled once and shows the same until the screen is left.
    void load();

signals:
    void registerRequested();
    void officeRequested();
    /// "beenden": the program is to end as from the office.
    void exitRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TouchButton* addKey(const QString& name, const QString& caption);
    QWidget* makeStartPanel();
    void showStartPanel();
    /// Sets the panel up anew, once the one shown may be left.
    void showPanel(TouchButton* key, const std::function<OfficeScreen*(QWidget* parent)>& make);
    void mark(TouchButton* key);
    void showStartView(TouchButton* key);
    void fillDate();
    void leaveFor(void (RegisterOffice::*request)());
    /// Text sizes and the start panel's keys follow the width.
    void applyTextSizes();

    const Services& services;
    QWidget* picCommandBtn;
    std::vector<TouchButton*> keys;      ///< the twelve, top to bottom
    std::vector<TouchButton*> panelKeys; ///< the eight that show a panel
    QStackedWidget* panels;
    QWidget* pbStart;
    ScreenStack* screens;
    QWidget* screenArea;
    QLabel* lblStartDate;
    QLabel* lblDateTime;
    QLabel* lblStartText1;
    OperatorChart* MSChart1;
    DaysChart* MSChart2;
    OpenOrdersView* openOrders;          ///< lvOpenOrder and MSChart3
    std::vector<TouchButton*> startKeys; ///< cmdStart1, cmdStart3, cmdStart2
    int intFontPlus = -1;                ///< points added to the designed text sizes
};

} // namespace morvel
