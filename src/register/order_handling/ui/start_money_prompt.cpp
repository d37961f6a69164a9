#include "register/order_handling/ui/start_money_prompt.h"

#include "core/setting_keys.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/register.h"
#include "register/order_handling/start_money.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/amount_box.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

StartMoneyPrompt::StartMoneyPrompt(Register& reg, QWidget* screen)
    : Overlay("pbStartgeld", screen), reg(reg), txtStartSgeld(makeFigureBox("txtStartSgeld")),
      lblStartgeld(makeHeading("lblStartgeld")),
      cmdStartgeldedit(new TouchButton("cmdStartgeldedit", {}, "edit", KeyRole::Primary))
{
    acceptAmountsOnly(txtStartSgeld);
    auto* balance = new QHBoxLayout;
    balance->addWidget(txtStartSgeld, 1);
    balance->addWidget(lblStartgeld);
    auto* digits = new Keypad(digitRows(
        "cmdStartgeld",
        {{{"cmdStartgeldKomma", ","}, {"cmdStartgeld0", "0"}, {"cmdStartgeldBack", {}, KeypadKey::Kind::Backspace}}}));
    digits->setTarget(txtStartSgeld);
    keypad = digits;

    body()->addWidget(makeHeading("lblAktKB", "aktueller Kassenbestand"));
    body()->addLayout(balance);
    body()->addWidget(keypad, 1);
    body()->addLayout(answerKeys(this, "cmdStartgeldcancel", cmdStartgeldedit));

    connect(cmdStartgeldedit, &TouchButton::clicked, this, [this] {
        if (txtStartSgeld->isEnabled())
            runAction(parentWidget(), [this] { save(); });
        else
            setEditing(true);
    });
}

void StartMoneyPrompt::start()
{
    setEditing(false);
    txtStartSgeld->setText(formatCents(expectedCash(reg.db)));
    lblStartgeld->setText(reg.settings.GetINIValue(setting::smCurrency));
    open();
}

void StartMoneyPrompt::setEditing(bool on)
{
    cmdStartgeldedit->setText(on ? "speichern" : "ändern");
    cmdStartgeldedit->setIconName(on ? "save" : "edit");
    keypad->setVisible(on);
    setCardSize({400, on ? 440 : 0});
    clearMark(txtStartSgeld);
    txtStartSgeld->clear();
    txtStartSgeld->setEnabled(on);
    txtStartSgeld->setFocus();
}

void StartMoneyPrompt::save()
{
    const std::optional<double> counted = parseAmount(txtStartSgeld->text());
    if (!counted || *counted < 0)
        return markWrong(txtStartSgeld, "Geben Sie den gezählten Betrag ein.");
    const std::optional<PrintResult> slip = correctStartMoney(reg, toCents(*counted));
    dismiss();
    if (!slip)
        return;
    warnIfRefused(parentWidget(), *slip);
    inform(parentWidget(), "Kassenbestand erfolgreich geändert!", "Kassenbestand");
}

} // namespace morvel
