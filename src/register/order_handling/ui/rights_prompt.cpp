#include "register/order_handling/ui/rights_prompt.h"

#include "core/records/staff.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/count_down.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

RightsPrompt::RightsPrompt(const Services& services, QWidget* screen)
    : Overlay("pbAdminErr", screen), services(services), Label6(makeLabel("Label6")),
      txtAdminPass(makePasswordBox("txtAdminPass"))
{
    QLabel* lblErrMess = makeWrappedLabel("lblErrMess", "Um die Funktion zu nutzen, haben Sie leider keine Rechte.");
    setFontSize(lblErrMess, 12, QFont::Bold);
    auto* reason = new QHBoxLayout;
    reason->setSpacing(12);
    reason->addWidget(new IconLabel("lock", 40, colours::warning));
    reason->addWidget(lblErrMess, 1);

    txtAdminPass->setAlignment(Qt::AlignCenter);
    txtAdminPass->setMinimumHeight(touchBoxHeight);
    setFontSize(txtAdminPass, 18);
    using Kind = KeypadKey::Kind;
    auto* keypad = new Keypad(
        digitRows("cmdAdmin",
                  {{{"cmdAdminClear", "C", Kind::Clear}, {"cmdAdmin0", "0"}, {"cmdAdminBack", {}, Kind::Backspace}}}));
    keypad->setTarget(txtAdminPass);
    auto* cmdAdminAbmelden = new TouchButton("cmdAdminAbmelden", "bestätigen", "check", KeyRole::Primary);

    body()->addLayout(reason);
    body()->addWidget(Label6);
    auto* password = new QHBoxLayout;
    password->addWidget(txtAdminPass, 1);
    password->addWidget(makeKeyboardKey(this, txtAdminPass));
    body()->addLayout(password);
    body()->addWidget(keypad, 1);
    body()->addLayout(answerKeys(this, "cmdAdminExit", cmdAdminAbmelden));
    setCardSize({400, 500});

    connect(cmdAdminAbmelden, &TouchButton::clicked, this, &RightsPrompt::confirm);
    connect(this, &Overlay::enterPressed, this, &RightsPrompt::confirm);
    connect(this, &Overlay::closed, this, &RightsPrompt::forget);
    wait = new CountDown(
        services.clock, [this] { return secondsBeforeNextTry(this->services); },
        [this](const QString& text) {
            Label6->setText(text.isEmpty() ? this->services.texts.GetLangText(Text::RightsPasswordPrompt) : text);
        },
        this);
}

void RightsPrompt::askFor(Right right, const std::function<void()>& action)
{
    forget();
    neededRight = right;
    waitingAction = action;
    open();
    txtAdminPass->setFocus();
}

void RightsPrompt::confirm()
{
    if (wait->start()) {
        txtAdminPass->setText({}); // the try is not taken
        return;
    }
    runAction(parentWidget(), [this] {
        // An empty box is no guess.
        if (txtAdminPass->text().isEmpty() || !approveByPass(services, txtAdminPass->text(), neededRight)) {
            txtAdminPass->setFocus();
            txtAdminPass->selectAll(); // the next try replaces it
            markMissing(txtAdminPass);
            setTextColour(Label6, complaintColourOn(palette().color(QPalette::Light)));
            if (!wait->start())
                Label6->setText(services.texts.GetLangText(Text::RightsPasswordWrong));
            return;
        }
        const std::function<void()> action = std::exchange(waitingAction, {});
        dismiss();
        if (action)
            action();
    });
}

void RightsPrompt::forget()
{
    waitingAction = {};
    txtAdminPass->setText({}); // unlike `clear`, this cannot be undone
    clearMark(txtAdminPass);
    Label6->setText(services.texts.GetLangText(Text::RightsPasswordPrompt));
    Label6->setPalette({});
}

} // namespace morvel
