#include "app/ui/login_screen.h"

#include "core/records/staff.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/count_down.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/look/marks.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace morvel {

Login::Login(const Services& services, QWidget* window)
    : StartScreen("Login", services.session, window), services(services), txtPass(makePasswordBox("txtPass"))
{
    txtPass->setPlaceholderText("Passwort");
    txtPass->setAlignment(Qt::AlignCenter);
    txtPass->setMinimumHeight(54);
    setFontSize(txtPass, 18);
    addCard("Anmeldung")->addWidget(txtPass);
    addComplaintLine();
    Keypad* pad = addKeypad("Anmelden");
    pad->setTarget(txtPass);
    addExitKey();
    setFocusProxy(txtPass);
    TranslateForm(this, services.texts);

    connect(pad, &Keypad::confirmed, this, &Login::submit);
    connect(txtPass, &QLineEdit::returnPressed, this, &Login::submit);
    connect(txtPass, &QLineEdit::textChanged, this, [this] {
        if (secondsBeforeNextTry(this->services) == 0)
            complain({});
    });
    wait = new CountDown(
        services.clock, [this] { return secondsBeforeNextTry(this->services); },
        [this](const QString& text) { complain(text); }, this);
}

void Login::submit()
{
    const QString password = txtPass->text();
    if (password.isEmpty())
        return markMissing(txtPass);
    txtPass->clear();
    if (wait->start())
        return; // the try is not taken
    runAction(this, [&] {
        if (const std::optional<FirstScreen> screen = logIn(services, password)) {
            emit loggedIn(*screen);
        } else {
            markWrong(txtPass);
            if (!wait->start())
                complain(services.texts.GetLangText(Text::RightsPasswordWrong));
        }
    });
}

} // namespace morvel
