#include "app/ui/first_password_screen.h"

#include "core/password.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/look/marks.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

FirstPasswordScreen::FirstPasswordScreen(const Services& services, QWidget* window)
    : StartScreen("frmFirstPassword", services.session, window), services(services),
      txtNewPass(makePasswordBox("txtNewPass")), txtRepeatPass(makePasswordBox("txtRepeatPass"))
{
    QVBoxLayout* column = addCard("Erste Anmeldung");
    column->addWidget(makeLabel("lblHint", "Legen Sie das Passwort des Administrators fest."));
    txtNewPass->setPlaceholderText("Passwort");
    txtRepeatPass->setPlaceholderText("Passwort wiederholen");
    for (QLineEdit* box : {txtNewPass, txtRepeatPass}) {
        box->setMaxLength(longestPassword);
        box->setMinimumHeight(44);
        box->installEventFilter(this);
        setFontSize(box, 14);
        column->addWidget(box);
        connect(box, &QLineEdit::returnPressed, this, &FirstPasswordScreen::submit);
        connect(box, &QLineEdit::textChanged, this, [this] { complain({}); });
    }
    addComplaintLine();
    pad = addKeypad("Weiter");
    pad->setTarget(txtNewPass);
    addExitKey();
    setFocusProxy(txtNewPass);
    TranslateForm(this, services.texts);
    connect(pad, &Keypad::confirmed, this, &FirstPasswordScreen::submit);
}

bool FirstPasswordScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        pad->setTarget(static_cast<QLineEdit*>(watched));
    return false;
}

void FirstPasswordScreen::turnTo(QLineEdit* box)
{
    box->setFocus();
    pad->setTarget(box);
}

void FirstPasswordScreen::submit()
{
    const QString password = txtNewPass->text();
    if (password.trimmed().isEmpty()) {
        turnTo(txtNewPass);
        return markMissing(txtNewPass);
    }
    if (txtRepeatPass->text().isEmpty())
        return turnTo(txtRepeatPass);
    if (txtRepeatPass->text() != password)
        return startOver("Die Passwörter stimmen nicht überein.");
    runAction(this, [&] {
        setFirstPassword(services, password);
        if (const std::optional<FirstScreen> screen = logIn(services, password))
            emit loggedIn(*screen);
    });
}

void FirstPasswordScreen::startOver(const QString& reason)
{
    txtNewPass->clear();
    txtRepeatPass->clear();
    turnTo(txtNewPass);
    markWrong(txtNewPass);
    complain(reason);
}

} // namespace morvel
