#include "register/order_handling/ui/till_functions.h"

#include "core/records/staff.h"
#include "fiscal/bookings/cash_movement.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/functions/function_panel.h"
#include "register/order_entry/ui/order_screen.h"
#include "register/order_handling/bill_search.h"
#include "register/order_handling/ui/cash_panel.h"
#include "register/order_handling/ui/open_line_voids.h"
#include "register/order_handling/ui/rights_prompt.h"
#include "register/order_handling/ui/start_money_prompt.h"
#include "register/order_handling/ui/void_reason_prompt.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"

namespace morvel {
namespace {

FunctionKey keyOf(CashDirection direction)
{
    return direction == CashDirection::Deposit ? FunctionKey::Deposit : FunctionKey::Withdrawal;
}

} // namespace

TillFunctions::TillFunctions(Register& reg, OrderScreen& screen) : QObject(&screen), reg(reg), screen(screen)
{
    connect(&screen, &OrderScreen::rightsPromptRequested, new RightsPrompt(reg, &screen), &RightsPrompt::askFor);

    auto* reasonPrompt = new VoidReasonPrompt(&screen);
    // A void given up leaves no approval behind for the next one.
    connect(reasonPrompt, &Overlay::cancelled, this, [&reg] { dropApproval(reg); });
    connect(&screen, &OrderScreen::loaded, this,
            [&reg, &screen, reasonPrompt] { runAction(&screen, [&] { reasonPrompt->load(reg.db); }); });
    new OpenLineVoids(reg, screen, *reasonPrompt);

    auto* startMoney = new StartMoneyPrompt(reg, &screen);
    connect(&screen, &OrderScreen::startMoneyRequested, this,
            [&screen, startMoney] { runAction(&screen, [&] { startMoney->start(); }); });

    invoices = new InvoicePanel(reg, screen, *reasonPrompt);
    cash = new CashPanel(reg, &screen);
    screen.functionPanel().addPanel(invoices);
    screen.functionPanel().addPanel(cash);
    connectKeys();
}

void TillFunctions::connectKeys()
{
    FunctionPanel* panel = &screen.functionPanel();
    const auto on = [&](FunctionKey key, const std::function<void()>& action) {
        onTap(panel->key(key), &screen, action);
    };
    const auto search = [this] { showInvoices(InvoicePanel::Mode::Search); };
    connect(panel, &FunctionPanel::opened, this, [this, search] { runAction(&screen, search); });
    on(FunctionKey::InvoiceSearch, search);
    on(FunctionKey::VoidBill, [this, search] {
        search(); // what a cancelled prompt leaves
        screen.withRight(Right::CancelBill, [this] { showInvoices(InvoicePanel::Mode::Void); });
    });
    on(FunctionKey::LastBill, [this] { warnIfRefused(&screen, reprintLastBill(reg)); });
    for (const CashDirection direction : {CashDirection::Deposit, CashDirection::Withdrawal}) {
        on(keyOf(direction), [this, panel, direction] {
            panel->ResetFunktionButtons();
            panel->showPanel(nullptr);
            screen.withRight(Right::CashInOut, [this, direction] { showCashPanel(direction); });
        });
    }
}

void TillFunctions::showInvoices(InvoicePanel::Mode mode)
{
    FunctionPanel& panel = screen.functionPanel();
    panel.markKey(mode == InvoicePanel::Mode::Void ? FunctionKey::VoidBill : FunctionKey::InvoiceSearch);
    panel.showPanel(invoices);
    invoices->prepare(mode);
}

void TillFunctions::showCashPanel(CashDirection direction)
{
    cash->prepare(direction);
    screen.functionPanel().markKey(keyOf(direction));
    screen.functionPanel().showPanel(cash);
}

} // namespace morvel
