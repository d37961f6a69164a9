#include "register/checkout/ui/checkout_dialog.h"

#include "core/setting_keys.h"
#include "printing/documents/layout.h"
#include "printing/ui/print_warning.h"
#include "register/checkout/customer_details.h"
#include "register/checkout/pay_bon.h"
#include "register/checkout/ui/address_panel.h"
#include "register/checkout/ui/amount_box.h"
#include "register/checkout/ui/guest_panel.h"
#include "register/order_entry/leaving.h"
#include "register/order_entry/register.h"
#include "register/order_entry/talons.h"
#include "register/order_entry/ui/main_register_link.h"
#include "register/order_entry/ui/mark_grid.h"
#include "register/order_entry/ui/remainder_notice.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/look/twips.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

void showTyped(QLineEdit* entry, AmountBox* box, const QString& text, bool hasKeypad)
{
    if (entry->text() != text)
        entry->setText(text);
    box->setLook(hasKeypad ? AmountBox::Look::Typing : AmountBox::Look::Plain);
}

void showChoice(TouchButton* key, bool chosen)
{
    key->setChecked(chosen);
    key->setEnabled(!chosen);
}

} // namespace

CheckoutDialog::CheckoutDialog(Register& reg, QWidget* host)
    : OrderDialog("frmOrderSplitt2", reg.settings, host), reg(reg), checkout(reg), ui(checkout.grid(), body()),
      pbGast(new GuestPanel(this)), pbAdresse(new AddressPanel(this))
{
    TranslateForm(this, reg.texts);
    seatKeyCaption = ui.cmdSitzNr->text();
    connectGrid();
    connectAmounts();
    connectKeys();
}

void CheckoutDialog::Load()
{
    pbGast->dismiss();
    pbAdresse->dismiss();
    pbAdresse->setAddress({});
    ui.load(reg.settings);
    const bool loaded = runAction(parentWidget(), [this] {
        checkout.open();
        ui.lblKundenDetails->setText(customerDetails(reg.db, reg.order.lngKundenID));
    });
    if (!loaded)
        return dismiss();
    ui.cmdKunden->setEnabled(!reg.order.hasCustomer());
    ui.LoadZahlungButtons(checkout.paymentMethods());
    ui.grid->showNewRows();
    showState();
    open();
    fitFonts();
}

void CheckoutDialog::customerLinked(const QString& deliveryAddress)
{
    if (!deliveryAddress.isEmpty()) {
        pbAdresse->setAddress(deliveryAddress);
        ui.lblKundenDetails->setText(QString(deliveryAddress).remove(u'\r'));
    }
    reload([this] {
        checkout.LoadSplittGrid();
        checkout.showTotal();
    });
}

void CheckoutDialog::cancel()
{
    finish(ScreenCommand::StartMenu);
}

void CheckoutDialog::resizeEvent(QResizeEvent*)
{
    fitFonts();
}

void CheckoutDialog::fitFonts()
{
    ui.setFonts(appearanceOf(reg.settings), layoutScale(cardArea().width()));
}

void CheckoutDialog::connectGrid()
{
    connect(ui.grid, &MarkGrid::markToggled, this, [this] { take([this] { checkout.showTotal(); }); });
    connect(ui.grid, &MarkGrid::cellTapped, this, &CheckoutDialog::tapCell);
    connect(ui.grid, &MarkGrid::sorted, this, [this] { aimAt(KeypadTarget::Grid); });
    onClick(ui.cmdAllSelect, [this] { checkout.toggleAll(); });
    onClick(ui.cmdSitzNr, [this] {
        checkout.startSeatSelection();
        ui.grid->setFocus();
    });
}

void CheckoutDialog::connectAmounts()
{
    connect(ui.keypad, &Keypad::typed, this, [this](const QString& key) { take([&] { checkout.pressKey(key[0]); }); });
    connect(ui.keypad, &Keypad::cleared, this, [this] { take([this] { checkout.pressClear(); }); });
    connect(ui.cashBox, &AmountBox::tapped, this, [this] { aimAt(KeypadTarget::Cash); });
    connect(ui.tipBox, &AmountBox::tapped, this, [this] { aimAt(KeypadTarget::Tip); });
    connect(ui.txtBar, &QLineEdit::textEdited, this,
            [this](const QString& text) { take([&] { checkout.setCashText(text); }); });
    connect(ui.txtTrinkgeld, &QLineEdit::textEdited, this,
            [this](const QString& text) { take([&] { checkout.setTipText(text); }); });
    connect(ui.pbZahlungsmethode, &KeyGrid::keyClicked, this,
            [this](int index) { take([&] { checkout.chooseMethod(index); }); });
}

void CheckoutDialog::connectKeys()
{
    const auto on = [this](TouchButton* key, auto action) { connect(key, &TouchButton::clicked, this, action); };
    onClick(ui.chbImHaus, [this] { checkout.setEatIn(true); });
    onClick(ui.chbAusserHaus, [this] { checkout.setEatIn(false); });
    on(ui.cmdExit, &CheckoutDialog::cancel);
    on(ui.cmdExit3, &CheckoutDialog::cancel);
    on(ui.cmdGutschein, &CheckoutDialog::voucherRequested);
    on(ui.cmdKunden, [this] {
        if (checkMainRegisterLink(this, reg.session))
            emit customerRequested();
    });
    on(ui.chLieferAdress, [this] { pbAdresse->edit(); });
    connect(pbAdresse, &Overlay::closed, this, [this] { ui.chLieferAdress->setChecked(false); });
    on(ui.cmdGetrenntPrint1, [this] { pressTalonKey(PrinterGroup::Kitchen); });
    on(ui.cmdGetrenntPrint, [this] { pressTalonKey(PrinterGroup::Counter); });
    on(ui.cmdBonPrint, [this] { pressPayKey(ReceiptLayout::Customer); });
    on(ui.cmdBBonPrint, [this] { pressPayKey(ReceiptLayout::Hospitality); });
    connect(pbGast, &GuestPanel::counted, this, [this](int guests) { runAction(this, [&] { pay(guests); }); });
}

void CheckoutDialog::onClick(TouchButton* key, const std::function<void()>& input)
{
    connect(key, &TouchButton::clicked, this, [this, input] { take(input); });
}

/// Hands one input to the checkout and shows what follows from it.
void CheckoutDialog::take(const std::function<void()>& input)
{
    runAction(this, input);
    showState();
}

void CheckoutDialog::tapCell(int row, MarkColumn column)
{
    take([&] {
        switch (column) {
        case MarkColumn::Mark: return checkout.aimKeypadAtRow(row, std::nullopt);
        case MarkColumn::Seat: return checkout.aimKeypadAtRow(row, GridKeyMode::Seat);
        case MarkColumn::Last: return checkout.aimKeypadAtRow(row, GridKeyMode::PayQuantity);
        default: return checkout.aimKeypadAt(KeypadTarget::Grid);
        }
    });
}

void CheckoutDialog::aimAt(KeypadTarget target)
{
    take([&] { checkout.aimKeypadAt(target); });
    keypadWidget()->setFocus();
}

QWidget* CheckoutDialog::keypadWidget() const
{
    switch (checkout.keypadTarget()) {
    case KeypadTarget::Cash: return ui.txtBar;
    case KeypadTarget::Tip: return ui.txtTrinkgeld;
    case KeypadTarget::Grid: break;
    }
    return ui.grid;
}

void CheckoutDialog::reload(const std::function<void()>& read)
{
    take(read);
    ui.grid->showNewRows();
}

void CheckoutDialog::showDue(Cents total)
{
    const std::optional<Cents> change = checkout.changeOn(total);
    ui.lblTotal->setText(formatCents(total));
    ui.lblRest->setText(change ? formatCents(*change) : QString());
}

void CheckoutDialog::showState()
{
    showDue(checkout.GetMarkedTotal());
    const std::vector<PaymentMethod>& methods = checkout.paymentMethods();
    const auto chosen = std::size_t(checkout.methodIndex());
    ui.lbl2->setText(chosen < methods.size() ? methods[chosen].name : QString("Bar"));
    showTyped(ui.txtBar, ui.cashBox, checkout.cashText(), checkout.keypadTarget() == KeypadTarget::Cash);
    showTyped(ui.txtTrinkgeld, ui.tipBox, checkout.tipText(), checkout.keypadTarget() == KeypadTarget::Tip);
    ui.cmdSitzNr->setText(checkout.selectedSeat().value_or(seatKeyCaption));
    showChoice(ui.chbImHaus, checkout.eatsIn());
    showChoice(ui.chbAusserHaus, !checkout.eatsIn());
    for (int index = 0; index < ui.pbZahlungsmethode->count(); ++index)
        ui.pbZahlungsmethode->key(index)->setChecked(index == checkout.methodIndex());
    ui.grid->showChanges();
    setFocusProxy(keypadWidget()); // after a tap on any key, a keyboard still types where the keypad does
}

void CheckoutDialog::pressPayKey(ReceiptLayout layout)
{
    if (!checkMainRegisterLink(this, reg.session))
        return;
    intPrintMode = layout;
    if (reg.settings.isOn(setting::Gastprotokoll))
        pbGast->ask();
    else
        runAction(this, [this] { pay(1); });
}

void CheckoutDialog::pay(int guests)
{
    if (!checkout.hasSomethingToPay())
        return;
    const PaymentMethod method = checkout.method();
    BillChoices choices{.guests = guests, .address = pbAdresse->address(), .remainder = possibleRemainder(checkout)};
    if (choices.remainder && !ask(this, "Wollen Sie einen Restgutschein erstellen?", remainderTitle))
        choices.remainder.reset();
    if (!checkout.cashCovers(amountDue(checkout, choices)))
        return inform(this, "Korrigieren Sie Ihren BAR-Betrag!", "BAR-Betrag...", MessageIcon::Question);
    if (method.showsMessage && !method.cash && !terminalHasPaid())
        return;

    PaidBill paid;
    PrintResult receipt;
    try {
        paid = PayBon(reg, checkout, choices, [&](const PaidBill& booked) {
            runAction(this, [&] { receipt = printPaidBill(reg, booked, intPrintMode); });
        });
    } catch (const StaleBooking&) {
        reload([this] { checkout.LoadSplittGrid(); });
        throw;
    }
    // The bill stands: whatever fails from here on, the screen must not offer its lines again.
    showDue(amountDue(checkout, choices)); // what stays on a voucher is no change
    warnIfRefused(this, receipt);
    runAction(this, [&] { confirmPayment(paid, method); });
    if (paid.orderSettled || logsOffAfter(reg.settings, OrderStep::Bill))
        return finish(commandAfter(reg.settings, OrderStep::Bill));
    reload([this] { checkout.startNextBill(); });
    // Impatient taps that queued up during the booking are dropped here, while the action's guard still holds.
    QCoreApplication::processEvents();
}

bool CheckoutDialog::terminalHasPaid()
{
    const QString prompt = "Führen Sie zuerst die Transaktion am Zahlungsterminal aus.\n"
                           "Warten Sie bis die Zahlung erfolgreich abgeschlossen ist.\n"
                           "Wenn die Zahlung nicht erfolgreich abgeschlossen werden kann,\n"
                           "wiederholen Sie den Vorgang oder wählen Sie eine andere Zahlungsmethode aus.";
    return MsgCstm(this, prompt, "Zahlung...", MessageIcon::Question, 2, {"weiter...", "abbrechen"}) == 1;
}

void CheckoutDialog::confirmPayment(const PaidBill& paid, const PaymentMethod& method)
{
    if (paid.remainderVoucher)
        announceRemainder(this, reg, *paid.remainderVoucher);
    if (method.showsMessage && method.cash)
        inform(this, "Vorgang abgeschlossen!", "Vorgang...", MessageIcon::Question);
}

void CheckoutDialog::pressTalonKey(PrinterGroup group)
{
    if (checkMainRegisterLink(this, reg.session))
        runAction(this, [&] { warnIfRefused(this, printTalons(reg, {.group = group, .replacesSlip = true})); });
}

void CheckoutDialog::finish(ScreenCommand command)
{
    dismiss();
    emit finished(command);
}

} // namespace morvel
