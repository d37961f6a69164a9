#pragma once

#include "core/records/payment_methods.h"
#include "register/order_entry/marked_rows.h"

#include <optional>

namespace morvel {

struct Register;

/// How many characters the cash given and the tip may have.
inline constexpr int longestTypedAmount = 12;

/// What the keypad types into.
enum class KeypadTarget { Grid, Cash, Tip };

/// What the keypad does in the grid.
enum class GridKeyMode { Seat, SeatSelection, PayQuantity };

/// Everything the waiter enters for the next bill of the open order, and what follows from it. It keeps the customer
/// display up to date; `PayBon` turns it into a bill.
class Checkout {
public:
    explicit Checkout(Register& reg) : reg(reg) {}

    /// Starts afresh on the open order, with every line marked.
    void open();
    /// Reads the order's lines and its customer anew, and marks all lines.
    void LoadSplittGrid();
    /// After a bill: forgets cash, tip and payment method, and reads what is left.
    void startNextBill();

    MarkedRows& grid() { return rows; }
    const MarkedRows& grid() const { return rows; }
    /// Tells the guest the new total after marks were changed through `grid()`.
    void showTotal();
    void toggleAll();

    /// The marked lines at their quantities to pay, less the discount.
    Cents GetMarkedTotal() const;
    /// Text lines alone make no bill.
    bool hasSomethingToPay() const;

    KeypadTarget keypadTarget() const { return intKeypadTarget; }
    void aimKeypadAt(KeypadTarget target);
    /// Lets the keypad edit this row: its seat, its quantity to pay, or without a mode what it edited last.
    void aimKeypadAtRow(int row, std::optional<GridKeyMode> mode);
    /// The next digits name the seat whose lines are to be marked.
    void startSeatSelection();
    /// Nothing before the first selection.
    const std::optional<QString>& selectedSeat() const { return seatDigits; }
    /// A digit or the comma.
    void pressKey(QChar key);
    /// Empties the tip while the keypad is on it, else the cash given.
    void pressClear();

    const QString& cashText() const { return typedCash; }
    const QString& tipText() const { return typedTip; }
    void setCashText(const QString& text);
    void setTipText(const QString& text);
    /// Nothing while the text is empty or no number.
    std::optional<Cents> cashGiven() const;
    /// 0 unless the text is an amount above that.
    Cents tip() const;
    /// Nothing until the money handed over reaches this total. The tip is paid out of the cash.
    std::optional<Cents> changeOn(Cents total) const;
    /// No cash was entered, or enough for this total. The tip plays no part.
    bool cashCovers(Cents total) const;

    const std::vector<PaymentMethod>& paymentMethods() const { return methods; }
    int methodIndex() const { return chosenMethod; }
    void chooseMethod(int index) { chosenMethod = index; }
    /// Throws when no method is active.
    const PaymentMethod& method() const;

    bool eatsIn() const { return eatIn; }
    void setEatIn(bool on) { eatIn = on; }

private:
    void pressGridKey(QChar key);
    void typePayQuantity(MarkRow& row, int digit);
    void SaveSitzplatz(MarkRow& row, const QString& seat);
    void ShowRueckgeld();

    Register& reg;
    MarkedRows rows;
    std::vector<PaymentMethod> methods;
    int chosenMethod = 0;
    bool eatIn = true;
    QString typedCash;
    QString typedTip;

    KeypadTarget intKeypadTarget = KeypadTarget::Cash; ///< an enum
    GridKeyMode intGridKeyMode = GridKeyMode::Seat;    ///< an enum
    std::optional<int> intKeypadRow;                   ///< a row of the grid, or none
    bool appendsDigits = false;                        ///< the first digit replaces the cell
    std::optional<QString> seatDigits;
};

} // namespace morvel
