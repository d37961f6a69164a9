#pragma once

#include "widgets/dialogs/overlay.h"

class QLineEdit;

namespace morvel {

/// "pbGast": asks how many guests the bill is for.
class GuestPanel : public Overlay {
    Q_OBJECT

public:
    explicit GuestPanel(QWidget* host);

    /// Opens it with one guest.
    void ask();

signals:
    /// Sent after it has closed.
    void counted(int guests);

private:
    void confirm();

    QLineEdit* txtGast;
};

} // namespace morvel
