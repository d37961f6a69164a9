#pragma once

#include "widgets/dialogs/overlay.h"

class QLabel;
class QLineEdit;

namespace morvel {

class CountDown;
struct Services;

/// `frmAdminPass`: asks for the administrator's password before the database settings open without a login.
class AdministratorPrompt : public Overlay {
    Q_OBJECT

public:
    AdministratorPrompt(const Services& services, QWidget* window);

signals:
    void confirmed();

private:
    void confirm();

    const Services& services;
    QLabel* lblAdminPass;
    QLineEdit* txtAdminPass;
    CountDown* wait;
};

} // namespace morvel
