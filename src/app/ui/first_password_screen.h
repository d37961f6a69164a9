#pragma once

#include "app/login.h"
#include "app/ui/start_screen.h"

class QLineEdit;

namespace morvel {

/// Stands in the login's place until the administrator has a password, which it asks for twice.
class FirstPasswordScreen : public StartScreen {
    Q_OBJECT

public:
    FirstPasswordScreen(const Services& services, QWidget* window);

signals:
    /// The password is stored and the administrator logged in with it.
    void loggedIn(morvel::FirstScreen screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void turnTo(QLineEdit* box);
    void submit();
    void startOver(const QString& reason);

    const Services& services;
    QLineEdit* txtNewPass;
    QLineEdit* txtRepeatPass;
    Keypad* pad = nullptr;
};

} // namespace morvel
