#include "app/order_screen_wiring.h"

#include "app/application.h"
#include "app/checkout_wiring.h"
#include "app/voucher_customer_wiring.h"
#include "closing/ui/register_closing.h"
#include "fiscal/bookings/cash_movement.h"
#include "register/order_entry/ui/order_screen.h"
#include "register/order_handling/ui/sending_wiring.h"
#include "register/order_handling/ui/till_functions.h"

namespace morvel {
namespace {

void connectWaysOut(OrderScreen* screen, Application& app)
{
    QObject::connect(screen, &OrderScreen::officeRequested, &app, &Application::showOffice);
    QObject::connect(screen, &OrderScreen::registerOfficeRequested, &app, &Application::showRegisterOffice);
    QObject::connect(screen, &OrderScreen::loggedOff, &app, &Application::showLogin);
    QObject::connect(screen, &OrderScreen::restartRequired, &app, &Application::showRestartRequest);
    QObject::connect(screen, &OrderScreen::exitRequested, &app, &Application::endProgram);
}

} // namespace

OrderScreen* makeOrderScreen(Application& app)
{
    auto* screen = new OrderScreen(app.cashRegister(), &app.window());
    connectWaysOut(screen, app);
    auto* functions = new TillFunctions(app.cashRegister(), *screen);
    const auto* closing = new RegisterClosing(app.cashRegister(), *screen);
    QObject::connect(closing, &RegisterClosing::withdrawalPanelRequested, functions,
                     [functions] { functions->showCashPanel(CashDirection::Withdrawal); });
    CheckoutDialog* checkout = addCheckout(screen, app.cashRegister());
    addVouchersAndCustomers(screen, checkout, app.cashRegister());
    addSending(screen, app.cashRegister());
    return screen;
}

} // namespace morvel
