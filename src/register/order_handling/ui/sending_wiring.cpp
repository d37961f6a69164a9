#include "register/order_handling/ui/sending_wiring.h"

#include "register/order_entry/leaving.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/frm_main.h"
#include "register/order_entry/ui/main_register_link.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_handling/interim_billing.h"
#include "register/order_handling/saldo.h"
#include "register/order_handling/ui/frm_open_order.h"
#include "register/order_handling/ui/frm_order_details.h"
#include "register/order_handling/ui/frm_order_splitt.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"

namespace morvel {
namespace {

void warnOfUnsentLines(QWidget* screen, const QStringList& printers)
{
    inform(screen,
           "Der Bestellbon wurde nicht gedruckt: \"" + printers.join("\", \"") +
               "\".\nBitte prüfen Sie den Drucker und senden Sie die Bestellung noch einmal.",
           "WARNUNG!", MessageIcon::Error);
}

void cmdSaldo_Click(frmMain* screen, Register& reg)
{
    if (!checkMainRegisterLink(screen, reg.session) || !screen->orderView().hasRows())
        return;
    if (const QStringList refusing = ProcessSaldo(reg); !refusing.isEmpty())
        warnOfUnsentLines(screen, refusing);
    screen->runCommand(commandAfter(reg.settings, OrderStep::Saldo));
}

void cmdZwRechnung_Click(frmMain* screen, Register& reg)
{
    screen->orderView().populateWare();
    if (!DoZwischenrechnung(reg))
        return;
    if (logsOffAfter(reg.settings, OrderStep::InterimBill))
        screen->btnLogoff_Click();
    else
        screen->runCommand(ScreenCommand::Tisch);
}

void addPrintKeys(frmMain* screen, Register& reg)
{
    const auto guarded = [screen, &reg](auto click) {
        return [screen, &reg, click] { runAction(screen, [&] { click(screen, reg); }); };
    };
    QObject::connect(&screen->orderView(), &OrderView::saldoRequested, screen, guarded(cmdSaldo_Click));
    QObject::connect(&screen->orderView(), &OrderView::interimBillRequested, screen, guarded(cmdZwRechnung_Click));
}

void addMoveDialog(frmMain* screen, Register& reg)
{
    auto* dialog = new frmOrderSplitt(reg, screen);
    QObject::connect(screen, &frmMain::moveDialogRequested, dialog, &frmOrderSplitt::Load);
    QObject::connect(screen, &frmMain::viewChanging, dialog, &Overlay::dismiss);
    QObject::connect(dialog, &frmOrderSplitt::finished, screen, &frmMain::runCommand);
}

void addForeignTableView(frmMain* screen, Register& reg)
{
    auto* dialog = new frmOrderDetails(reg, screen);
    QObject::connect(screen, &frmMain::foreignTableRequested, dialog, &frmOrderDetails::Load);
    QObject::connect(dialog, &frmOrderDetails::takenOver, screen,
                     [screen] { screen->runCommand(ScreenCommand::Tisch); });
}

void addOpenOrdersAtExit(frmMain* screen, Register& reg)
{
    auto* dialog = new frmOpenOrder(reg, screen);
    QObject::connect(screen, &frmMain::openOrdersAtExitRequested, dialog, &frmOpenOrder::warnOfOpenOrders);
    QObject::connect(dialog, &frmOpenOrder::exitRequested, screen, &frmMain::exitRequested);
    QObject::connect(dialog, &frmOpenOrder::settled, screen, [screen] { screen->runCommand(ScreenCommand::Start); });
    QObject::connect(dialog, &Overlay::cancelled, screen, [screen] { screen->runCommand(ScreenCommand::Tisch); });
}

} // namespace

void addSending(frmMain* screen, Register& reg)
{
    addPrintKeys(screen, reg);
    addMoveDialog(screen, reg);
    addForeignTableView(screen, reg);
    addOpenOrdersAtExit(screen, reg);
}

} // namespace morvel
