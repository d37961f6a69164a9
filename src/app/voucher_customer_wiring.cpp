#include "app/voucher_customer_wiring.h"

#include "register/checkout/ui/frm_order_splitt2.h"
#include "register/order_entry/ui/frm_main.h"
#include "vouchers_customers/customer_search.h"
#include "vouchers_customers/ui/frm_gutschein.h"
#include "vouchers_customers/ui/frm_kunden.h"

namespace morvel {
namespace {

frmGutschein* openVoucherDialog(frmMain* screen, Register& reg, VoucherCaller caller, const QString& scannedCode)
{
    auto* dialog = new frmGutschein(reg, caller, screen, scannedCode);
    QObject::connect(screen, &frmMain::viewChanging, dialog, &Overlay::dismiss);
    QObject::connect(dialog, &frmGutschein::redeemed, screen, [screen] { screen->runCommand(ScreenCommand::Start); });
    QObject::connect(dialog, &frmGutschein::cashChanged, screen, &frmMain::cashBalanceChanged);
    return dialog;
}

void chooseCustomer(frmMain* screen, Register& reg, CustomerPurpose purpose,
                    const std::function<void(const Customer&)>& take)
{
    auto* dialog = new frmKunden(reg, purpose, screen);
    QObject::connect(screen, &frmMain::viewChanging, dialog, &Overlay::dismiss);
    QObject::connect(dialog, &frmKunden::chosen, screen, take);
}

void connectOrderScreen(frmMain* screen, Register& reg)
{
    QObject::connect(screen, &frmMain::voucherDialogRequested, screen, [screen, &reg](const QString& scannedCode) {
        openVoucherDialog(screen, reg, VoucherCaller::OrderScreen, scannedCode);
    });
    QObject::connect(screen, &frmMain::customerForOrderRequested, screen, [screen, &reg] {
        chooseCustomer(screen, reg, CustomerPurpose::Order,
                       [screen](const Customer&) { screen->runCommand(ScreenCommand::StartMenu); });
    });
    QObject::connect(screen, &frmMain::customerForReservationRequested, screen,
                     [screen, &reg](const CustomerReceiver& take) {
                         chooseCustomer(screen, reg, CustomerPurpose::Reservation,
                                        [take](const Customer& customer) { take(shortNameOf(customer), customer.id); });
                     });
}

void connectCheckout(frmMain* screen, frmOrderSplitt2* checkout, Register& reg)
{
    QObject::connect(checkout, &frmOrderSplitt2::voucherRequested, screen, [screen, checkout, &reg] {
        const frmGutschein* dialog = openVoucherDialog(screen, reg, VoucherCaller::Checkout, {});
        QObject::connect(dialog, &frmGutschein::redeemed, checkout, &frmOrderSplitt2::Load);
    });
    QObject::connect(checkout, &frmOrderSplitt2::customerRequested, screen, [screen, checkout, &reg] {
        chooseCustomer(screen, reg, CustomerPurpose::Order, [screen, checkout](const Customer& customer) {
            screen->runCommand(ScreenCommand::Start);
            checkout->customerLinked(postalAddressOf(customer).isEmpty() ? QString() : addressOf(customer));
        });
    });
}

} // namespace

void addVouchersAndCustomers(frmMain* screen, frmOrderSplitt2* checkout, Register& reg)
{
    connectOrderScreen(screen, reg);
    connectCheckout(screen, checkout, reg);
}

} // namespace morvel
