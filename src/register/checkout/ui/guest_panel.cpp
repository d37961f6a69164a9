#include "register/checkout/ui/guest_panel.h"

#include "core/amounts.h"
#include "widgets/controls.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace morvel {

GuestPanel::GuestPanel(QWidget* host) : Overlay("pbGast", host), txtGast(named<QLineEdit>("txtGast"))
{
    setTitle("Kundenanzahl");
    addCloseKey("cmdGastExit");
    setCardSize({340, 470});

    setFontSize(txtGast, 22, QFont::Bold);
    txtGast->setMaxLength(4);
    txtGast->setAlignment(Qt::AlignCenter);
    auto* keypad = new Keypad(indexedDigitRows(
        "cmd2all", {{{"cmd2all0", "0", KeypadKey::Kind::Text, 2}, {"cmd2allClear", "C", KeypadKey::Kind::Clear}}}));
    keypad->setTarget(txtGast);
    auto* cmdSaveGast = new TouchButton("cmdSaveGast", "bezahlen", "check", KeyRole::Confirm);
    cmdSaveGast->setMinimumHeight(56);

    body()->addWidget(txtGast);
    body()->addWidget(keypad, 1);
    body()->addWidget(cmdSaveGast);
    connect(cmdSaveGast, &TouchButton::clicked, this, &GuestPanel::confirm);
    connect(this, &Overlay::enterPressed, this, &GuestPanel::confirm);
}

void GuestPanel::ask()
{
    txtGast->setText("1");
    clearMark(txtGast);
    open();
    txtGast->setFocus();
}

void GuestPanel::confirm()
{
    const std::optional<double> guests = parseAmount(txtGast->text());
    if (!guests || *guests < 0)
        return markMissing(txtGast);
    dismiss();
    emit counted(int(toUnits(*guests, 0)));
}

} // namespace morvel
