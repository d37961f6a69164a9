#pragma once

namespace morvel {

class OrderScreen;
class CheckoutDialog;
struct Register;

/// Puts the checkout on the order screen, which owns it. Its calls for the customer and voucher dialogs are left for
/// the caller to answer.
CheckoutDialog* addCheckout(OrderScreen* screen, Register& reg);

} // namespace morvel
