#pragma once

namespace morvel {

class OrderScreen;
class CheckoutDialog;
struct Register;

/// Answers the calls of the order screen and the checkout for the voucher dialog and the customer dialog.
void addVouchersAndCustomers(OrderScreen* screen, CheckoutDialog* checkout, Register& reg);

} // namespace morvel
