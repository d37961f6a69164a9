#include "app/checkout_wiring.h"

#include "register/checkout/ui/checkout_dialog.h"
#include "register/order_entry/ui/order_screen.h"

namespace morvel {

CheckoutDialog* addCheckout(OrderScreen* screen, Register& reg)
{
    auto* checkout = new CheckoutDialog(reg, screen);
    QObject::connect(screen, &OrderScreen::checkoutRequested, checkout, &CheckoutDialog::Load);
    QObject::connect(screen, &OrderScreen::viewChanging, checkout, &Overlay::dismiss);
    QObject::connect(checkout, &CheckoutDialog::finished, screen, &OrderScreen::runCommand);
    return checkout;
}

} // namespace morvel
