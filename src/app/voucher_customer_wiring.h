#pragma once

namespace morvel {

class frmMain;
class frmOrderSplitt2;
struct Register;

/// Answers the calls of the order screen and the checkout for the voucher dialog and the customer dialog.
void addVouchersAndCustomers(frmMain* screen, frmOrderSplitt2* checkout, Register& reg);

} // namespace morvel
