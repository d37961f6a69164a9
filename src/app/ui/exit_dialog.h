#pragma once

#include "widgets/dialogs/overlay.h"

class QLineEdit;

namespace morvel {

struct Services;

/// `frmEndMessage`: offers a backup before the program ends. When the backup fails it stays open.
class ExitDialog : public Overlay {
    Q_OBJECT

public:
    ExitDialog(const Services& services, QWidget* window);

signals:
    void endConfirmed();

private:
    void browse();
    void backUpAndEnd();
    void end();

    const Services& services;
    QLineEdit* txtBackupFolder;
};

} // namespace morvel
