#pragma once

#include "widgets/dialogs/overlay.h"

class QLineEdit;

namespace morvel {

struct Services;

/// `frmBackupPassword`: the administrator chooses the password that opens the backups, typed twice.
class BackupPasswordDialog : public Overlay {
    Q_OBJECT

public:
    BackupPasswordDialog(const Services& services, QWidget* window);

private:
    void save();

    const Services& services;
    QLineEdit* txtBackupPass;
    QLineEdit* txtBackupPass2;
};

} // namespace morvel
