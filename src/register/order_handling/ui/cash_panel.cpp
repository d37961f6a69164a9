#include "register/order_handling/ui/cash_panel.h"

#include "core/amounts.h"
#include "core/records/staff.h"
#include "core/records/vat_rates.h"
#include "core/text_keys.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/cash_slip.h"
#include "register/order_entry/register.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/amount_box.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/marks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

CashPanel::CashPanel(Register& reg, QWidget* screen)
    : reg(reg), lblEinAusgabe(makeHeading("lblEinAusgabe", "Einlage")), txtEinAusSum(makeFigureBox("txtEinAusSum")),
      comboTax(makeTouchCombo("comboTax")), txtEinAusBetreff(named<QLineEdit>("txtEinAusBetreff")),
      keyboardKey(makeKeyboardKey(screen, txtEinAusBetreff))
{
    setObjectName("pbF3");
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(20);
    columns->addLayout(makeForm(), 1);
    columns->addWidget(makeKeypad(), 1);
}

QLayout* CashPanel::makeForm()
{
    acceptAmountsOnly(txtEinAusSum);
    setFontSize(comboTax, 13);
    txtEinAusBetreff->setMinimumHeight(touchBoxHeight);
    setFontSize(txtEinAusBetreff, 13);
    auto* purpose = new QHBoxLayout;
    purpose->addWidget(txtEinAusBetreff, 1);
    purpose->addWidget(keyboardKey);

    auto* cmdEinAusSave = new TouchButton("cmdEinAusSave", "buchen", "check", KeyRole::Confirm);
    cmdEinAusSave->setMinimumHeight(68);
    connect(cmdEinAusSave, &TouchButton::clicked, this, [this] { runAction(window(), [this] { book(); }); });

    auto* form = new QGridLayout;
    form->setSpacing(8);
    form->setColumnStretch(0, 2);
    form->setColumnStretch(1, 1);
    form->addWidget(lblEinAusgabe, 0, 0, 1, 2);
    form->addWidget(makeLabel("Label7", "Betrag:"), 1, 0);
    form->addWidget(makeLabel("lblEinAusMwSt", "MwSt:"), 1, 1);
    form->addWidget(txtEinAusSum, 2, 0);
    form->addWidget(comboTax, 2, 1);
    form->addWidget(makeLabel("Label2", "Verwendungszweck"), 3, 0, 1, 2);
    form->addLayout(purpose, 4, 0, 1, 2);
    form->setRowStretch(5, 1);
    form->addWidget(cmdEinAusSave, 6, 0, 1, 2);
    return form;
}

QWidget* CashPanel::makeKeypad()
{
    // The keys keep the names of their captions ("imgEA(0)" is the 1), but lie as on every other pad: 7 8 9 on top.
    const QStringList captions{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "00", ","};
    const int order[] = {6, 7, 8, 3, 4, 5, 0, 1, 2, 9, 10, 11};
    KeypadRows rows(captions.size() / 3);
    for (int place = 0; place < captions.size(); ++place)
        rows[place / 3].push_back({indexedName("imgEA", order[place]), captions[order[place]]});
    rows.push_back({{"imgEAClear", "C", KeypadKey::Kind::Clear}, {"imgEABack", {}, KeypadKey::Kind::Backspace, 2}});

    auto* keypad = new Keypad(rows);
    keypad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(keypad, &Keypad::typed, this, [this](const QString& key) {
        const QString typed = txtEinAusSum->text().trimmed();
        editAmount(typed.isEmpty() && key == u"," ? "0," : typed + key);
    });
    connect(keypad, &Keypad::cleared, this, [this] { editAmount({}); });
    connect(keypad, &Keypad::erased, this, [this] {
        QString typed = txtEinAusSum->text();
        typed.chop(1);
        editAmount(typed);
    });
    return keypad;
}

void CashPanel::editAmount(const QString& text)
{
    txtEinAusSum->setFocus();
    txtEinAusSum->setText(text);
    clearMark(txtEinAusSum);
}

void CashPanel::prepare(CashDirection kind)
{
    FillEinAusTaxCombo();
    direction = kind;
    lblEinAusgabe->setText(kind == CashDirection::Deposit ? reg.texts.GetLangText(Text::Deposit) : "Entnahme");
    clearBoxes();
}

void CashPanel::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        dropApproval(reg, Right::CashInOut);
}

void CashPanel::FillEinAusTaxCombo()
{
    const auto key = [](const VatRate& rate) { return rate.vat.key; };
    const auto percent = [](const VatRate& rate) { return formatNumber(rate.vat.percent); };
    fillCombo(comboTax, comboEntries(allVatRates(reg.db), key, percent), "0");
}

void CashPanel::clearBoxes()
{
    txtEinAusBetreff->clear();
    txtEinAusSum->clear();
    clearMark(txtEinAusSum);
}

void CashPanel::book()
{
    const Cents amount = toCents(parseAmount(txtEinAusSum->text()).value_or(0));
    if (amount <= 0)
        return markWrong(txtEinAusSum, "Geben Sie einen Betrag über 0 ein.");
    const PrintResult slip = bookCashMovement(reg, reg.devices,
                                              {.direction = direction,
                                               .amount = fromCents(amount),
                                               .vatPercent = parseAmount(comboTax->currentText()).value_or(0),
                                               .purpose = txtEinAusBetreff->text(),
                                               .byHand = true});
    clearBoxes();
    warnIfRefused(this, slip);
    const QString kind = lblEinAusgabe->text();
    inform(this,
           reg.texts.GetLangText(Text::CashBookedBeforeKind) + u' ' + kind + u' ' +
               reg.texts.GetLangText(Text::CashBookedAfterKind),
           kind);
}

} // namespace morvel
