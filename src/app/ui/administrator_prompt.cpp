#include "app/ui/administrator_prompt.h"

#include "core/records/staff.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/count_down.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

constexpr const char* request = "Bitte geben Sie das Passwort des Administrators ein.";

} // namespace

AdministratorPrompt::AdministratorPrompt(const Services& services, QWidget* window)
    : Overlay("frmAdminPass", window), services(services), lblAdminPass(makeWrappedLabel("lblAdminPass", request)),
      txtAdminPass(makePasswordBox("txtAdminPass"))
{
    setTitle("Datenbank-Einstellungen");
    txtAdminPass->setAlignment(Qt::AlignCenter);
    txtAdminPass->setMinimumHeight(touchBoxHeight);
    using Kind = KeypadKey::Kind;
    auto* keypad = new Keypad(
        digitRows("cmdAdmin",
                  {{{"cmdAdminClear", "C", Kind::Clear}, {"cmdAdmin0", "0"}, {"cmdAdminBack", {}, Kind::Backspace}}}));
    keypad->setTarget(txtAdminPass);
    auto* cmdAdminOK = new TouchButton("cmdAdminOK", "bestätigen", "check", KeyRole::Primary);

    body()->addWidget(lblAdminPass);
    auto* password = new QHBoxLayout;
    password->addWidget(txtAdminPass, 1);
    password->addWidget(makeKeyboardKey(this, txtAdminPass));
    body()->addLayout(password);
    body()->addWidget(keypad, 1);
    body()->addLayout(answerKeys(this, "cmdAdminExit", cmdAdminOK));
    setCardSize({400, 500});

    wait = new CountDown(
        services.clock, [this] { return secondsBeforeNextTry(this->services); },
        [this](const QString& text) { lblAdminPass->setText(text.isEmpty() ? QString(request) : text); }, this);
    connect(cmdAdminOK, &TouchButton::clicked, this, &AdministratorPrompt::confirm);
    connect(this, &Overlay::enterPressed, this, &AdministratorPrompt::confirm);
}

void AdministratorPrompt::confirm()
{
    const QString password = txtAdminPass->text();
    txtAdminPass->setText({});
    if (password.isEmpty())
        return markMissing(txtAdminPass);
    if (wait->start())
        return; // the try is not taken
    if (isAdministratorPassword(services, password)) {
        countRightPassword(services);
        dismiss();
        return emit confirmed();
    }
    countWrongPassword(services);
    WriteAuswertung(services, "Datenbank-Einstellungen: falsches Passwort des Administrators");
    markMissing(txtAdminPass);
    if (!wait->start())
        lblAdminPass->setText("Passwort ist falsch!");
}

} // namespace morvel
