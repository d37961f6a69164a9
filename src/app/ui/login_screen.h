#pragma once

#include "app/login.h"
#include "app/ui/start_screen.h"

class QLineEdit;

namespace morvel {

class CountDown;

/// `Login`: the operator is known by the password alone, typed, tapped or sent by a waiter's key.
class Login : public StartScreen {
    Q_OBJECT

public:
    Login(const Services& services, QWidget* window);

signals:
    void loggedIn(morvel::FirstScreen screen);

private:
    void submit();

    const Services& services;
    QLineEdit* txtPass;
    CountDown* wait;
};

} // namespace morvel
