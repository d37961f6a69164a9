#include "register/order_handling/ui/sending_wiring.h"

#include "core/db/database.h"
#include "register/order_entry/leaving.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/main_register_link.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/order_screen.h"
#include "register/order_handling/interim_billing.h"
#include "register/order_handling/saldo.h"
#include "register/order_handling/ui/held_order_dialog.h"
#include "register/order_handling/ui/move_items_dialog.h"
#include "register/order_handling/ui/open_orders_at_exit_dialog.h"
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

void cmdSaldo_Click(OrderScreen* screen, Register& reg)
{
    if (!checkMainRegisterLink(screen, reg.session) || !screen->orderView().hasRows())
        return;
    const ScreenCommand next = commandAfter(reg.settings, OrderStep::Saldo);
    // What the next view reads goes with the commit of the marks, under its turn.
    const ReadAhead ahead(reg.db, screen->readsOf(next), ReadTime::AtCommit);
    if (const QStringList refusing = ProcessSaldo(reg); !refusing.isEmpty())
        warnOfUnsentLines(screen, refusing);
    screen->runCommand(next);
}

void cmdZwRechnung_Click(OrderScreen* screen, Register& reg)
{
    screen->orderView().populateWare();
    if (!DoZwischenrechnung(reg))
        return;
    if (logsOffAfter(reg.settings, OrderStep::InterimBill))
        screen->btnLogoff_Click();
    else
        screen->runCommand(ScreenCommand::Tisch);
}

void addPrintKeys(OrderScreen* screen, Register& reg)
{
    const auto guarded = [screen, &reg](auto click) {
        return [screen, &reg, click] { runAction(screen, [&] { click(screen, reg); }); };
    };
    QObject::connect(&screen->orderView(), &OrderView::saldoRequested, screen, guarded(cmdSaldo_Click));
    QObject::connect(&screen->orderView(), &OrderView::interimBillRequested, screen, guarded(cmdZwRechnung_Click));
}

void addMoveDialog(OrderScreen* screen, Register& reg)
{
    auto* dialog = new MoveItemsDialog(reg, screen);
    QObject::connect(screen, &OrderScreen::moveDialogRequested, dialog, &MoveItemsDialog::Load);
    QObject::connect(screen, &OrderScreen::viewChanging, dialog, &Overlay::dismiss);
    QObject::connect(dialog, &MoveItemsDialog::finished, screen, &OrderScreen::runCommand);
}

void addForeignTableView(OrderScreen* screen, Register& reg)
{
    auto* dialog = new HeldOrderDialog(reg, screen);
    QObject::connect(screen, &OrderScreen::foreignTableRequested, dialog, &HeldOrderDialog::Load);
    QObject::connect(dialog, &HeldOrderDialog::takenOver, screen,
                     [screen] { screen->runCommand(ScreenCommand::Tisch); });
}

void addOpenOrdersAtExit(OrderScreen* screen, Register& reg)
{
    auto* dialog = new OpenOrdersAtExitDialog(reg, screen);
    QObject::connect(screen, &OrderScreen::openOrdersAtExitRequested, dialog,
                     &OpenOrdersAtExitDialog::warnOfOpenOrders);
    QObject::connect(dialog, &OpenOrdersAtExitDialog::exitRequested, screen, &OrderScreen::exitRequested);
    QObject::connect(dialog, &OpenOrdersAtExitDialog::settled, screen,
                     [screen] { screen->runCommand(ScreenCommand::Start); });
    QObject::connect(dialog, &Overlay::cancelled, screen, [screen] { screen->runCommand(ScreenCommand::Tisch); });
}

} // namespace

void addSending(OrderScreen* screen, Register& reg)
{
    addPrintKeys(screen, reg);
    addMoveDialog(screen, reg);
    addForeignTableView(screen, reg);
    addOpenOrdersAtExit(screen, reg);
}

} // namespace morvel
