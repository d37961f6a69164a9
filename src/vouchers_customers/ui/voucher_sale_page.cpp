#include "vouchers_customers/ui/voucher_sale_page.h"

#include "core/dates.h"
#include "core/records/customers.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/register.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "vouchers_customers/ui/payment_chooser.h"
#include "vouchers_customers/ui/voucher_texts.h"
#include "vouchers_customers/voucher_sale.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/amount_box.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

constexpr const char* automaticNumber = "automatisch";
constexpr const char* dialogTitle = "Gutscheine ...";
constexpr int longestText = 255;
constexpr int customerLines = 5;
constexpr int amountFontSize = 16;
constexpr int labelWidth = 120;

std::vector<ListColumn<VoucherTemplate>> templateColumns()
{
    const auto number = [](const VoucherTemplate& row) { return QString::number(row.number); };
    const auto price = [](const VoucherTemplate& row) { return row.price == 0 ? "frei" : formatAmount(row.price); };
    const auto validity = [](const VoucherTemplate& row) {
        return row.unlimited ? unlimitedValidity : validityText(row.validFrom, row.validUntil);
    };
    return {{"Vorlage", number},
            {"Preis", price, SortMode::Amount, 0, Qt::AlignCenter},
            {"Gültigkeit", validity, SortMode::Text, 1}};
}

QLineEdit* makeShownBox(const QString& name)
{
    auto* box = named<QLineEdit>(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLabel* makeBoxLabel(const QString& name, const QString& text)
{
    QLabel* label = makeLabel(name, text);
    label->setMinimumWidth(labelWidth);
    return label;
}

/// An empty box gives an invalid day; nothing, with the box marked, when it holds no date.
std::optional<QDateTime> dayIn(QLineEdit* box)
{
    if (box->text().isEmpty())
        return QDateTime();
    const std::optional<QDateTime> day = parseDateTime(box->text());
    if (!day)
        markWrong(box);
    return day;
}

} // namespace

VoucherSalePage::VoucherSalePage(Register& reg, QWidget* parent)
    : QWidget(parent), reg(reg), LvVorlage(new RowList<VoucherTemplate>("LvVorlage", templateColumns())),
      lblValidate(makeLabel("lblValidate")), txtVon(makeShownBox("txtVon")), txtBis(makeShownBox("txtBis")),
      txtGSText(makeEntryBox("txtGSText", longestText)), txtKundeNr(makeShownBox("txtKundeNr")),
      lblPersonal(makeLabel("lblPersonal")),
      txtKundenDaten(makeTextArea("txtKundenDaten", customerLines, 4 * longestText)),
      txtGSNummer(named<QLineEdit>("txtGSNummer", automaticNumber)), txtGSPrice(named<QLineEdit>("txtGSPrice")),
      keypad(new Keypad(
          digitRows("cmdGS", {{{"cmdGS0", "0"}, {"cmdGSKomma", ","}, {"cmdGSClear", "C", KeypadKey::Kind::Clear}}}))),
      pbZahlungsmethode(new PaymentChooser)
{
    auto* sides = new QHBoxLayout(this);
    sides->setContentsMargins({});
    sides->setSpacing(16);
    sides->addLayout(makeVoucherSide(), 6);
    sides->addLayout(makePaymentSide(), 5);

    acceptAmountsOnly(txtGSPrice);
    connect(LvVorlage, &TouchList::rowChosen, this, [this](int row) { ApplyVorlage(LvVorlage->rows()[row]); });
    connect(pbZahlungsmethode, &PaymentChooser::openChanged, keypad, &QWidget::setHidden);
    // The focus also changes while the page is being destroyed, so the handler must not touch the page.
    connect(qApp, &QApplication::focusChanged, keypad,
            [pad = keypad, number = txtGSNummer, price = txtGSPrice](QWidget*, QWidget* focused) {
                if (focused == number || focused == price)
                    pad->setTarget(static_cast<QLineEdit*>(focused));
            });
}

QLayout* VoucherSalePage::makeVoucherSide()
{
    auto* cmdKunden = new TouchButton("cmdKunden", "suchen", "search");
    connect(cmdKunden, &TouchButton::clicked, this, [this] {
        forgetCustomer();
        emit customerRequested();
    });
    LvVorlage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lblValidate->setMinimumWidth(labelWidth);
    txtVon->setPlaceholderText("von");
    txtBis->setPlaceholderText("bis");

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(makeLabel("Label2", "Gutschein - Vorlagen:"));
    column->addWidget(LvVorlage, 1);
    column->addLayout(boxRow({lblValidate, txtVon, txtBis}));
    column->addLayout(boxRow({makeBoxLabel("lblGSText", "Text:"), txtGSText}));
    column->addLayout(boxRow({makeBoxLabel("Label3", "Kundendaten:"), txtKundeNr, cmdKunden}));
    column->addWidget(txtKundenDaten);
    column->addWidget(lblPersonal);
    return column;
}

QLayout* VoucherSalePage::makePaymentSide()
{
    auto* cmdGSNrManuell = new TouchButton("cmdGSNrManuell", {}, "edit");
    auto* cmdBonPrint = new TouchButton("cmdBonPrint", "verkaufen und drucken", "print", KeyRole::Confirm);
    connect(cmdGSNrManuell, &TouchButton::clicked, this, &VoucherSalePage::toggleManualNumber);
    onTap(cmdBonPrint, this, [this] { sell(); });
    txtGSNummer->setEnabled(false);
    txtGSPrice->setAlignment(Qt::AlignRight);
    setFontSize(txtGSPrice, amountFontSize, QFont::Bold);
    setFontSize(keypad, keypadFontSize, QFont::Bold);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(boxRow({makeBoxLabel("Label5", "Gutscheinnr.:"), txtGSNummer, cmdGSNrManuell}));
    column->addLayout(boxRow({makeBoxLabel("Label1", "Gutscheinpreis:"), txtGSPrice}));
    column->addWidget(keypad, 1);
    column->addStretch();
    column->addWidget(pbZahlungsmethode);
    column->addLayout(actionRow({cmdBonPrint}));
    return column;
}

bool VoucherSalePage::start()
{
    const std::optional<Customer> ordering = findCustomer(reg.db, reg.order.lngKundenID);
    if (ordering && confirm(this, "Wollen Sie den Kunden übernehmen?", "Kundendaten..."))
        setCustomer(*ordering);

    LvVorlage->setRows(voucherTemplatesOf(reg.db, currentPersonalId(reg.session)));
    if (LvVorlage->rows().empty()) {
        inform(this, "Keine Gutscheinvorlage gefunden.\nErstellen Sie bitte mindestens eine Gutscheinvorlage!",
               dialogTitle);
        return false;
    }
    pbZahlungsmethode->FillZahlungButtons(activePaymentMethods(reg.db));
    LvVorlage->setSelectedRow(0);
    ApplyVorlage(LvVorlage->rows().front());
    return true;
}

void VoucherSalePage::focusAmount()
{
    (txtGSPrice->isEnabled() ? static_cast<QWidget*>(txtGSPrice) : LvVorlage)->setFocus();
}

void VoucherSalePage::ApplyVorlage(const VoucherTemplate& chosen)
{
    const bool freeAmount = chosen.price == 0;
    txtGSPrice->setText(freeAmount ? QString() : formatAmount(chosen.price));
    txtGSPrice->setEnabled(freeAmount);
    keypad->setTarget(freeAmount ? txtGSPrice : nullptr);
    if (freeAmount)
        txtGSPrice->setFocus();
    else if (txtGSNummer->isEnabled())
        keypad->setTarget(txtGSNummer);

    lblValidate->setText(chosen.unlimited ? QString("Gültigkeit:   ") + unlimitedValidity : "Gültigkeit:");
    txtVon->setText(chosen.unlimited ? QString() : chosen.validFrom);
    txtBis->setText(chosen.unlimited ? QString() : chosen.validUntil);
    txtVon->setHidden(chosen.unlimited);
    txtBis->setHidden(chosen.unlimited);
    for (QLineEdit* box : {txtGSPrice, txtVon, txtBis})
        clearMark(box);

    intPersonal = chosen.needsCustomer;
    lblPersonal->setText(intPersonal ? "personalisierter Gutschein" : "Kundendaten freiwillig");
    txtGSText->setText(chosen.text);
}

void VoucherSalePage::toggleManualNumber()
{
    const bool manual = !txtGSNummer->isEnabled();
    clearMark(txtGSNummer);
    txtGSNummer->setText(manual ? "" : automaticNumber);
    txtGSNummer->setEnabled(manual);
    QLineEdit* next = manual ? txtGSNummer : txtGSPrice;
    keypad->setTarget(next->isEnabled() ? next : nullptr);
    next->setFocus();
}

void VoucherSalePage::setCustomer(const Customer& customer)
{
    lngGSKundenID = customer.id;
    txtKundeNr->setText(customer.number);
    txtKundenDaten->setPlainText(addressOf(customer).remove(u'\r'));
}

void VoucherSalePage::forgetCustomer()
{
    lngGSKundenID = 0;
    txtKundeNr->clear();
    txtKundenDaten->clear();
    txtKundenDaten->setPlaceholderText({});
    clearMark(txtKundenDaten);
}

QString VoucherSalePage::manualNumber() const
{
    return txtGSNummer->text() == automaticNumber ? QString() : txtGSNummer->text();
}

bool VoucherSalePage::acceptsNumber()
{
    if (manualNumber().isEmpty() || !GutscheinExists(reg.db, manualNumber()))
        return true;
    markWrong(txtGSNummer);
    inform(this, voucherNumberTaken, dialogTitle, MessageIcon::Warning);
    return false;
}

bool VoucherSalePage::acceptsCustomer()
{
    if (!intPersonal || lngGSKundenID != 0)
        return true;
    txtKundenDaten->clear();
    txtKundenDaten->setPlaceholderText("Wählen Sie bitte einen Kunden aus!");
    markWrong(txtKundenDaten);
    return false;
}

/// Nothing when a box holds what can't be sold; that box is marked then.
std::optional<Voucher> VoucherSalePage::enteredVoucher()
{
    if (!acceptsNumber())
        return std::nullopt;
    const Cents amount = toCents(parseAmount(txtGSPrice->text()).value_or(0));
    if (amount <= 0) {
        markWrong(txtGSPrice);
        focusAmount();
        return std::nullopt;
    }
    const std::optional<QDateTime> from = dayIn(txtVon);
    const std::optional<QDateTime> until = dayIn(txtBis);
    if (!from || !until || !acceptsCustomer())
        return std::nullopt;
    return Voucher{.code = manualNumber(),
                   .value = fromCents(amount),
                   .validFrom = *from,
                   .validUntil = *until,
                   .customerId = lngGSKundenID,
                   .customerNumber = txtKundeNr->text(),
                   .customerText = txtKundenDaten->toPlainText().replace(u'\n', "\r\n"),
                   .description = txtGSText->text()};
}

bool VoucherSalePage::terminalHasPaid()
{
    const QString prompt = "Führen Sie zuerst die Transaktion am Zahlungsterminal aus.\n\n"
                           "Warten Sie bis die Zahlung erfolgreich abgeschlossen ist.\n\n"
                           "Wenn die Zahlung nicht erfolgreich abgeschlossen werden kann,\n"
                           "wiederholen Sie den Vorgang oder wählen Sie eine andere Zahlungsmethode aus.";
    return MsgCstm(this, prompt, "Zahlung...", MessageIcon::Information, 1, {"weiter...", "abbrechen"}) == 1;
}

void VoucherSalePage::sell()
{
    const std::optional<Voucher> wanted = enteredVoucher();
    if (!wanted)
        return;
    const PaymentMethod& method = pbZahlungsmethode->selected();
    if (method.showsMessage && !terminalHasPaid())
        return;
    const SoldVoucher voucher = sellVoucher(reg, *wanted, method);
    // The sale stands: whatever fails from here on, it must not be offered again.
    runAction(this, [&] { warnIfRefused(this, printSoldVoucher(reg, voucher)); });
    emit sold();
}

} // namespace morvel
