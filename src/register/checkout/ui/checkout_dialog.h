#pragma once

#include "register/checkout/checkout.h"
#include "register/checkout/ui/checkout_controls.h"
#include "register/order_entry/screen_command.h"
#include "register/order_entry/ui/order_dialog.h"

#include <functional>

namespace morvel {

enum class MarkColumn;
enum class ReceiptLayout;
class AddressPanel;
class GuestPanel;
struct PaidBill;

/// The checkout: pays the open order at once or bill by bill. It is made once, with the order screen as its host.
class CheckoutDialog : public OrderDialog {
    Q_OBJECT

public:
    CheckoutDialog(Register& reg, QWidget* host);

    /// Shows it afresh for the open order; also after a voucher was redeemed from here.
    void Load();
    /// The open order has got a customer: shows the discount, and takes the address unless it is empty.
    void customerLinked(const QString& deliveryAddress);
    /// Leaves without paying.
    void cancel() override;

signals:
    /// It has closed, and the order screen is to go on like this.
    void finished(morvel::ScreenCommand command);
    /// The customer search is to open above it; answer with `customerLinked`.
    void customerRequested();
    /// The voucher dialog is to open above it; answer with `Load` when a voucher was redeemed.
    void voucherRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFonts();
    void connectGrid();
    void connectAmounts();
    void connectKeys();
    void onClick(TouchButton* key, const std::function<void()>& input);
    void take(const std::function<void()>& input);
    void tapCell(int row, MarkColumn column);
    void aimAt(KeypadTarget target);
    QWidget* keypadWidget() const;
    void reload(const std::function<void()>& read);
    void showDue(Cents total);
    void showState();

    void pressPayKey(ReceiptLayout layout);
    void pay(int guests);
    bool terminalHasPaid();
    void confirmPayment(const PaidBill& paid, const PaymentMethod& method);
    void pressTalonKey(PrinterGroup group);
    void finish(ScreenCommand command);

    Register& reg;
    Checkout checkout;
    CheckoutControls ui;
    GuestPanel* pbGast;
    AddressPanel* pbAdresse;
    ReceiptLayout intPrintMode{};
    QString seatKeyCaption;
};

} // namespace morvel
