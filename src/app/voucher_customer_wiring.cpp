#include "app/voucher_customer_wiring.h"

#include "register/checkout/ui/checkout_dialog.h"
#include "register/order_entry/ui/order_screen.h"
#include "vouchers_customers/customer_search.h"
#include "vouchers_customers/ui/customer_dialog.h"
#include "vouchers_customers/ui/voucher_dialog.h"

namespace morvel {
namespace {

VoucherDialog* openVoucherDialog(OrderScreen* screen, Register& reg, VoucherCaller caller, const QString& scannedCode)
{
    auto* dialog = new VoucherDialog(reg, caller, screen, scannedCode);
    QObject::connect(screen, &OrderScreen::viewChanging, dialog, &Overlay::dismiss);
    QObject::connect(dialog, &VoucherDialog::redeemed, screen, [screen] { screen->runCommand(ScreenCommand::Start); });
    QObject::connect(dialog, &VoucherDialog::cashChanged, screen, &OrderScreen::cashBalanceChanged);
    return dialog;
}

void chooseCustomer(OrderScreen* screen, Register& reg, CustomerPurpose purpose,
                    const std::function<void(const Customer&)>& take)
{
    auto* dialog = new CustomerDialog(reg, purpose, screen);
    QObject::connect(screen, &OrderScreen::viewChanging, dialog, &Overlay::dismiss);
    QObject::connect(dialog, &CustomerDialog::chosen, screen, take);
}

void connectOrderScreen(OrderScreen* screen, Register& reg)
{
    QObject::connect(screen, &OrderScreen::voucherDialogRequested, screen, [screen, &reg](const QString& scannedCode) {
        openVoucherDialog(screen, reg, VoucherCaller::OrderScreen, scannedCode);
    });
    QObject::connect(screen, &OrderScreen::customerForOrderRequested, screen, [screen, &reg] {
        chooseCustomer(screen, reg, CustomerPurpose::Order,
                       [screen](const Customer&) { screen->runCommand(ScreenCommand::StartMenu); });
    });
    QObject::connect(screen, &OrderScreen::customerForReservationRequested, screen,
                     [screen, &reg](const CustomerReceiver& take) {
                         chooseCustomer(screen, reg, CustomerPurpose::Reservation,
                                        [take](const Customer& customer) { take(shortNameOf(customer), customer.id); });
                     });
}

void connectCheckout(OrderScreen* screen, CheckoutDialog* checkout, Register& reg)
{
    QObject::connect(checkout, &CheckoutDialog::voucherRequested, screen, [screen, checkout, &reg] {
        const VoucherDialog* dialog = openVoucherDialog(screen, reg, VoucherCaller::Checkout, {});
        QObject::connect(dialog, &VoucherDialog::redeemed, checkout, &CheckoutDialog::Load);
    });
    QObject::connect(checkout, &CheckoutDialog::customerRequested, screen, [screen, checkout, &reg] {
        chooseCustomer(screen, reg, CustomerPurpose::Order, [screen, checkout](const Customer& customer) {
            screen->runCommand(ScreenCommand::Start);
            checkout->customerLinked(postalAddressOf(customer).isEmpty() ? QString() : addressOf(customer));
        });
    });
}

} // namespace

void addVouchersAndCustomers(OrderScreen* screen, CheckoutDialog* checkout, Register& reg)
{
    connectOrderScreen(screen, reg);
    connectCheckout(screen, checkout, reg);
}

} // namespace morvel
