#pragma once

namespace morvel {

class frmMain;
class frmOrderSplitt2;
struct Register;

/// Puts the checkout on the order screen, which owns it. Its calls for the customer and voucher dialogs are left for
/// the caller to answer.
frmOrderSplitt2* addCheckout(frmMain* screen, Register& reg);

} // namespace morvel
