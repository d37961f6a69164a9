#pragma once

#include "core/db/read.h"
#include "core/db/value.h"
#include "register/order_entry/screen_command.h"
#include "register/order_entry/ui/customer_receiver.h"
#include "register/order_entry/ui/frame_geometry.h"
#include "widgets/look/appearance.h"

#include <QWidget>

#include <functional>

namespace morvel {

enum class OrderKind;
enum class PrinterGroup;
enum class Right;
class FunctionPanel;
class MainMenu;
class OrderView;
class TableMapView;
class TitleStrip;
class TouchButton;
struct Register;

/// How the checkout was asked for.
enum class SplitMode { WholeBill = 1, Split = 2 };

/// The order screen: a frame with the main menu around one of three views. Higher folders add their panels to
/// `functionPanel()`, make this screen the host of their overlays, and answer its signals and those of `orderView()`.
class OrderScreen : public QWidget {
    Q_OBJECT

public:
    explicit OrderScreen(Register& reg, QWidget* parent = nullptr);

    /// Reads operator, settings and tables anew and shows the start view: after each login and after the office.
    void Load();
    /// Does what another screen asks for when it is done.
    void runCommand(ScreenCommand command);
    /// What doing it reads, as far as it is known before.
    std::vector<Read> readsOf(ScreenCommand command) const;
    /// Closes the order and returns to the login, or asks for the restart at the refresh limit.
    void btnLogoff_Click();
    /// Asks whether the program is to end, and goes on to the open orders or to the exit.
    void btnPicExit_Click();
    /// Runs the action at once when the operator holds the right, else once the rights prompt is answered.
    void withRight(Right right, const std::function<void()>& action);

    OrderView& orderView() const { return *frameM2; }
    FunctionPanel& functionPanel() const { return *frameM4; }
    const FrameGeometry& frame() const { return geometryNow; }

signals:
    /// Sent by `Load` before the start view is shown: panels read their settings and forget the last operator's input.
    void loaded();
    /// The view is about to change; checkout and move dialog close.
    void viewChanging();
    void cashBalanceChanged();

    void startMoneyRequested();
    /// The open order has lines.
    void checkoutRequested(morvel::SplitMode intSplittMode);
    /// The open order has lines, and the right has been checked.
    void moveDialogRequested();
    /// A table that somebody else holds is to be shown read-only.
    void foreignTableRequested(morvel::Id table);
    /// The operator lacks the right: run the action once somebody who holds it has typed a password.
    void rightsPromptRequested(morvel::Right right, const std::function<void()>& action);
    void customerForOrderRequested();
    void customerForReservationRequested(const morvel::CustomerReceiver& take);
    /// The code is empty unless one was scanned.
    void voucherDialogRequested(const QString& scannedCode);
    /// The exit was confirmed while this register has open orders.
    void openOrdersAtExitRequested();

    void officeRequested();
    void registerOfficeRequested();
    void loggedOff();
    void restartRequired();
    /// The exit was confirmed and no order is open.
    void exitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectMenu();
    void connectViews();
    void connectKeyInput();
    void addOwnPanels();
    void loadForOperator();
    void LayoutOrderScreen();

    void showView(QWidget* view, TouchButton* menuKey);
    void showStartView();
    void showTableView();
    std::vector<Read> tableViewReads() const;
    void showOpenedOrder(PrinterGroup group);
    void showParkedOrders(OrderKind kind);
    void showCategories(PrinterGroup group);
    void showFunctionPanel();
    void showCaption();
    void UpdateParkingCounts();
    void openCheckout(SplitMode mode);

    void leaveOrder();
    void leaveScreen();
    bool restartAtLimit();
    void logOff();
    /// Leaves the order screen for the back office or the register office.
    void openOffice(void (OrderScreen::*request)());

    Register& reg;
    FrameGeometry geometryNow;
    Appearance look;
    bool blnRefreshOnActivate = false; ///< the screen was only left for the login, so the start money is settled

    QWidget* pbMain;
    MainMenu* menu;
    TitleStrip* title;
    TableMapView* tableMap;
    OrderView* frameM2;
    FunctionPanel* frameM4;
};

} // namespace morvel
