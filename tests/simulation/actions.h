#pragma once

#include "core/records/open_tables.h"
#include "simulation/stage.h"

// What the staff do. Each function taps the screens, enters the same in the ledger, and compares the two.

namespace morvel::simulation {

// On the open order.

/// Books a few items in any of the ways; the order is not empty afterwards.
void bookRound(Stage& stage, Order& order);
/// Changes or voids an item, or changes the customer.
void changeOrder(Stage& stage, Order& order);
void voidItem(Stage& stage, Order& order, const Item* item);
void send(Stage& stage, Order& order);
void printInterimBill(Stage& stage, const Order& order);
void moveItems(Stage& stage, Order& order);
/// Pays the order in one bill or several; a log-off after a bill may leave a rest.
void checkOut(Stage& stage, Order& order);

// Customers and vouchers on the open order.

/// In the open customer dialog.
void chooseCustomer(Stage& stage, Order& order);
/// The vouchers that guests could hand over for this order.
std::vector<GiftVoucher*> usableVouchers(Stage& stage, const Order& order);
void redeemOnOrderScreen(Stage& stage, Order& order);
void redeemInCheckout(Stage& stage, Order& order);

// From the table view.

void sellVoucher(Stage& stage);
void refundVoucher(Stage& stage);
/// Reprints, voids or reactivates a bill.
void returnToBill(Stage& stage);
/// A deposit, or a withdrawal when negative.
void moveCash(Stage& stage, Cents amount);
void handOverTable(Stage& stage, Order& order);
void takeOverTable(Stage& stage, Order& order);
void reserveTable(Stage& stage);
/// The owner books every open order as paid in cash, from the warning at the program's exit.
void settleAllAtExit(Stage& stage);
void closeAtRegister(Stage& stage);
/// Closes, and exports all periods into the program folder's `export`.
void closeInOffice(Stage& stage);

// Shared checks.

/// One of the prints must be a receipt with this number and total.
void expectReceipt(const QString& number, const std::vector<CapturedJob>& prints, Cents total);

} // namespace morvel::simulation
