#include "vouchers_customers/ui/voucher_dialog.h"

#include "core/money_text.h"
#include "core/records/order_lines.h"
#include "core/records/staff.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/remainder_notice.h"
#include "vouchers_customers/ui/customer_dialog.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "vouchers_customers/ui/voucher_cancel_form.h"
#include "vouchers_customers/ui/voucher_card.h"
#include "vouchers_customers/ui/voucher_sale_page.h"
#include "vouchers_customers/voucher_cancellation.h"
#include "vouchers_customers/voucher_lookup.h"
#include "vouchers_customers/voucher_redemption.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/on_screen_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr QSize usualSize{680, 0};
constexpr QSize saleSize{820, 600};
constexpr int numberFontSize = 16;
constexpr const char* cancellationTitle = "Gutschein stornieren...";

} // namespace

VoucherDialog::VoucherDialog(Register& reg, VoucherCaller caller, QWidget* host, const QString& scannedCode)
    : Overlay("frmGutschein", host), reg(reg), intGSCaller(caller), lookupPage(new QWidget),
      txtGTNr(named<QLineEdit>("txtGTNr", scannedCode)), cmdKeyBoard(new TouchButton("cmdKeyBoard(0)", {}, "keyboard")),
      keyboard(makeKeyboardFor(lookupPage)), FrameDetails(new VoucherCard), actionKeys(new QWidget),
      cmdGutscheinEIn(new TouchButton("cmdGutscheinEIn", "Gutschein einlösen", "check", KeyRole::Confirm)),
      cmdGSStorno(new TouchButton("cmdGSStorno", "Gutschein stornieren", "undo", KeyRole::Danger)),
      cmdGutscheinAus(new TouchButton("cmdGutscheinAus", "Gutschein erstellen", "plus")),
      pbWarnung(named<Card>("pbWarnung")), FrameDescr(new VoucherCancelForm), salePage(new VoucherSalePage(reg))
{
    addCloseKey("cmdGutscheinExit");
    for (QWidget* page : QWidgetList{lookupPage, FrameDescr, salePage})
        body()->addWidget(page);
    buildWarning();
    buildLookupPage();
    TranslateForm(this, reg.texts);

    connect(this, &Overlay::closed, this, &QObject::deleteLater);
    connect(this, &Overlay::enterPressed, this, [this] {
        if (lookupPage->isVisible())
            runAction(this, [this] { search(); });
    });
    connect(FrameDescr, &VoucherCancelForm::cancelled, this, &VoucherDialog::showLookupPage);
    connect(FrameDescr, &VoucherCancelForm::confirmed, this, [this](const QString& reason, const QString& method) {
        runAction(this, [&] { spendVoucher([&] { cancelFound(reason, method); }); });
    });

    showLookupPage();
    open();
    txtGTNr->setFocus();
    runAction(this, [&reg] { ExpireGutscheine(reg); });
}

void VoucherDialog::resizeEvent(QResizeEvent*)
{
    fitDialogFont(this);
}

void VoucherDialog::buildLookupPage()
{
    auto* cmdGSSuche = new TouchButton("cmdGSSuche", "Gutschein  suchen ", "search", KeyRole::Primary);
    setFontSize(txtGTNr, numberFontSize);
    cmdKeyBoard->setCheckable(true);
    pageColumn(actionKeys)->addLayout(actionRow({cmdGutscheinAus, cmdGSStorno, cmdGutscheinEIn}));

    QVBoxLayout* column = pageColumn(lookupPage);
    column->addWidget(makeLabel("Label10", "Gutscheinnummer:"));
    column->addLayout(boxRow({txtGTNr, cmdKeyBoard, cmdGSSuche}));
    for (QWidget* part : QWidgetList{keyboard, FrameDetails, pbWarnung, actionKeys})
        column->addWidget(part);
    for (QWidget* part : QWidgetList{keyboard, FrameDetails, pbWarnung, cmdGSStorno, cmdGutscheinEIn})
        part->hide();

    connect(cmdKeyBoard, &TouchButton::clicked, this, &VoucherDialog::showKeyboard);
    connect(keyboard, &OnScreenKeyboard::cancelled, this, [this] { showKeyboard(false); });
    onTap(cmdGSSuche, this, [this] { search(); });
    onTap(cmdGutscheinAus, this, [this] { startSale(); });
    onTap(cmdGSStorno, this, [this] { startCancellation(); });
    onTap(cmdGutscheinEIn, this, [this] {
        redeem(intGSCaller == VoucherCaller::Checkout ? VoucherExcess::RedeemInFull : VoucherExcess::Refuse);
    });
}

void VoucherDialog::buildWarning()
{
    auto* cmdRestgutschein = new TouchButton("cmdRestgutschein", "erstellen", "voucher", KeyRole::Confirm);
    auto* cmdWeiterKassieren = new TouchButton("cmdWeiterKassieren", "weiter verkaufen", "forward");
    auto* cmdVorgangExit = new TouchButton("cmdVorgangExit", "abbrechen", "close");
    auto* column = new QVBoxLayout(pbWarnung);
    column->setSpacing(10);
    column->addWidget(makeHeading("Label7", "Gutschenwert ist höher als Bonbetrag."));
    column->addWidget(makeLabel("Label8", "Wollen Sie einen Restgutschein erstellen?"));
    column->addWidget(makeLabel("Label9", "Oder ohne Restgutschein weiter verkaufen?"));
    column->addLayout(actionRow({cmdRestgutschein, cmdWeiterKassieren, cmdVorgangExit}));

    onTap(cmdRestgutschein, this, [this] { redeem(VoucherExcess::KeepOnVoucher); });
    onTap(cmdWeiterKassieren, this, [this] { redeem(VoucherExcess::RedeemInFull); });
    onTap(cmdVorgangExit, this, [this] { showWarning(false); });
}

void VoucherDialog::showPage(QWidget* page, const QString& title, const QSize& cardSize)
{
    for (QWidget* candidate : QWidgetList{lookupPage, FrameDescr, salePage})
        candidate->setVisible(candidate == page);
    setTitle(title);
    setCardSize(cardSize);
}

void VoucherDialog::showLookupPage()
{
    showPage(lookupPage, "Gutscheine", usualSize);
    txtGTNr->setFocus();
}

/// The keyboard takes the place of the last result, for which there is no room beside it.
void VoucherDialog::showKeyboard(bool on)
{
    if (on) {
        for (QWidget* part : QWidgetList{FrameDetails, pbWarnung, cmdGSStorno, cmdGutscheinEIn})
            part->hide();
        actionKeys->show();
        cmdGutscheinAus->show();
    }
    cmdKeyBoard->setChecked(on);
    keyboard->setVisible(on);
    keyboard->setTarget(txtGTNr);
}

void VoucherDialog::showWarning(bool on)
{
    FrameDetails->setHidden(on);
    actionKeys->setHidden(on);
    pbWarnung->setVisible(on);
}

void VoucherDialog::search()
{
    if (txtGTNr->text().isEmpty())
        return markWrong(txtGTNr, "Geben Sie die Nummer des Gutscheins ein.");
    showLookup(txtGTNr->text());
    txtGTNr->selectAll(); // the next scan replaces the number
}

void VoucherDialog::showLookup(const QString& numberOrCode)
{
    const VoucherLookup lookup = FindGutschein(reg.db, numberOrCode);
    const bool mayCancel = hasRight(reg, Right::VoidAtOnce);
    found = lookup.voucher;
    showKeyboard(false);
    FrameDetails->showLookup(lookup, reg.settings);
    showWarning(false);
    cmdGutscheinEIn->show();
    cmdGutscheinEIn->setEnabled(lookup.isOpen());
    // A pending remainder belongs to a bill still being paid; it is no voucher to cancel yet.
    cmdGSStorno->setVisible(mayCancel && lookup.status != VoucherStatus::RemainderPending);
    cmdGSStorno->setEnabled(lookup.isOpen());
    cmdGutscheinAus->setHidden(lookup.isOpen());
}

/// Shows the voucher's present state when another register has spent it since the lookup.
void VoucherDialog::spendVoucher(const std::function<void()>& booking)
{
    try {
        booking();
    } catch (const StaleBooking&) {
        showLookupPage();
        showLookup(QString(found.code));
        throw;
    }
}

void VoucherDialog::redeem(VoucherExcess excess)
{
    if (!reg.order.isOpen() || !orderHasLines(reg.db, reg.order.lngBonID))
        return;
    std::optional<Voucher> spent;
    spendVoucher([&] { spent = payWithVoucher(reg, found.id, excess); });
    if (!spent)
        return showWarning(true);
    if (spent->status == VoucherStatus::RemainderPending)
        runAction(this, [&] { announceRemainder(this, reg, *spent); });
    dismiss();
    emit redeemed();
}

void VoucherDialog::startSale()
{
    if (!salePage->start())
        return cancel();
    connect(salePage, &VoucherSalePage::customerRequested, this, [this] {
        auto* search = new CustomerDialog(reg, CustomerPurpose::VoucherSale, parentWidget());
        connect(search, &CustomerDialog::chosen, salePage, &VoucherSalePage::setCustomer);
        connect(this, &Overlay::closed, search, &Overlay::dismiss);
    });
    connect(salePage, &VoucherSalePage::sold, this, [this] {
        dismiss();
        emit cashChanged();
    });
    showPage(salePage, "Gutschein erstellen", saleSize);
    salePage->focusAmount();
}

void VoucherDialog::startCancellation()
{
    showPage(FrameDescr,
             QString("Gutschein %1 über %2 stornieren").arg(found.number, moneyText(reg.settings, found.value)),
             usualSize);
    FrameDescr->start(reg.db);
}

void VoucherDialog::cancelFound(const QString& reason, const QString& method)
{
    const CancelledVoucher cancelled = cancelVoucher(reg, found.id, reason, method);
    if (cancelled.refund && cancelled.value != toCents(found.value)) {
        inform(this,
               "Der Wert des Gutscheins hat sich inzwischen geändert.\nZu erstatten sind " +
                   moneyText(reg.settings, fromCents(cancelled.value)) + '.',
               cancellationTitle, MessageIcon::Warning);
    }
    if (cancelled.refund && confirm(this, "Storno-Bon drucken?", cancellationTitle))
        runAction(this, [&] { warnIfRefused(this, printStoredBill(reg, cancelled.refund->billId, {})); });
    dismiss();
    emit cashChanged();
}

} // namespace morvel
