#pragma once

#include "widgets/dialogs/overlay.h"

class QLineEdit;

namespace morvel {

struct Register;

/// `pbStartgeld`: shows the cash that should be in the drawer, and books a correction to what was counted.
class StartMoneyPrompt : public Overlay {
    Q_OBJECT

public:
    StartMoneyPrompt(Register& reg, QWidget* screen);

    /// Opens with the expected cash. Throws.
    void start();

private:
    void setEditing(bool on);
    void save();

    Register& reg;
    QLineEdit* txtStartSgeld;
    QLabel* lblStartgeld;
    QWidget* keypad = nullptr;
    TouchButton* cmdStartgeldedit;
};

} // namespace morvel
