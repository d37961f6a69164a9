#pragma once

#include "widgets/controls.h"

class QComboBox;

namespace morvel {

enum class CashDirection;
class TouchButton;
struct Register;

/// `pbF3`: books money put into the drawer or taken out of it.
class CashPanel : public Card {
    Q_OBJECT

public:
    /// The on-screen keyboard comes up on `screen`, since the panel has no room for it.
    CashPanel(Register& reg, QWidget* screen);

    /// Readies the empty panel for one kind of movement; call it before showing the panel. Throws.
    void prepare(CashDirection kind);

protected:
    /// Leaving the panel without booking gives up the approval that opened it.
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* makeForm();
    QWidget* makeKeypad();
    void editAmount(const QString& text);
    void FillEinAusTaxCombo();
    void clearBoxes();
    void book();

    Register& reg;
    CashDirection direction{};
    QLabel* lblEinAusgabe;
    QLineEdit* txtEinAusSum;
    QComboBox* comboTax;
    QLineEdit* txtEinAusBetreff;
    TouchButton* keyboardKey;
};

} // namespace morvel
