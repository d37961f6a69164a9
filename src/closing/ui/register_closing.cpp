#include "closing/ui/register_closing.h"

#include "closing/ui/closing_panel.h"
#include "closing/ui/operator_figures_panel.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/functions/function_panel.h"
#include "register/order_entry/ui/order_screen.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"

namespace morvel {

RegisterClosing::RegisterClosing(Register& reg, OrderScreen& screen)
    : QObject(&screen), reg(reg), screen(screen),
      pbF4(new ClosingPanel(reg, reg.devices, ClosingPlace::Register, &screen)),
      pbF2(new OperatorFiguresPanel(reg, reg.devices))
{
    screen.functionPanel().addPanel(pbF4);
    screen.functionPanel().addPanel(pbF2);
    onKey(FunctionKey::Closing, [this] { openClosing(); });
    onKey(FunctionKey::XReport, [this] { openFigures(OperatorFigures::OpenPeriod); });
    onKey(FunctionKey::MonthReport, [this] { openFigures(OperatorFigures::Month); });

    connect(&screen, &OrderScreen::cashBalanceChanged, this,
            [this] { runAction(pbF4, [this] { pbF4->FillKassenbestand(); }); });
    connect(pbF4, &ClosingPanel::periodClosed, &screen, [&screen] { screen.runCommand(ScreenCommand::Reset); });
    connect(pbF4, &ClosingPanel::withdrawalRefused, this,
            [this] { this->screen.withRight(Right::CashInOut, [this] { emit withdrawalPanelRequested(); }); });
}

void RegisterClosing::onKey(FunctionKey key, std::function<void()> action)
{
    connect(screen.functionPanel().key(key), &TouchButton::clicked, this, [this, key, action = std::move(action)] {
        screen.functionPanel().markKey(key);
        screen.functionPanel().showPanel(nullptr);
        runAction(&screen, action);
    });
}

void RegisterClosing::openClosing()
{
    DeleteExpiredReservations(reg);
    screen.withRight(Right::DayClosing, [this] {
        if (runAction(&screen, [this] { pbF4->prepare(); }))
            screen.functionPanel().showPanel(pbF4);
    });
}

void RegisterClosing::openFigures(OperatorFigures figures)
{
    pbF2->fill(figures);
    screen.functionPanel().showPanel(pbF2);
}

} // namespace morvel
