#include "app/checkout_wiring.h"

#include "register/checkout/ui/frm_order_splitt2.h"
#include "register/order_entry/ui/frm_main.h"

namespace morvel {

frmOrderSplitt2* addCheckout(frmMain* screen, Register& reg)
{
    auto* checkout = new frmOrderSplitt2(reg, screen);
    QObject::connect(screen, &frmMain::checkoutRequested, checkout, &frmOrderSplitt2::Load);
    QObject::connect(screen, &frmMain::viewChanging, checkout, &Overlay::dismiss);
    QObject::connect(checkout, &frmOrderSplitt2::finished, screen, &frmMain::runCommand);
    return checkout;
}

} // namespace morvel
