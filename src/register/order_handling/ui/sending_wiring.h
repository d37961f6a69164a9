#pragma once

namespace morvel {

class OrderScreen;
struct Register;

/// Gives the order screen its Saldo and interim bill, and the dialogs that move items, show somebody else's table and
/// warn of open orders at the exit.
void addSending(OrderScreen* screen, Register& reg);

} // namespace morvel
