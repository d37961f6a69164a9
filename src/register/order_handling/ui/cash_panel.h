#pragma once

#include "widgets/controls.h"

class QComboBox;

namespace morvel {

enum class CashDirection;
struct Register;

/// `pbF3`: books money put into the drawer or taken out of it.
class CashPanel : public Card {
    Q_OBJECT

public:
    explicit CashPanel(Register& reg);

    /// Readies the empty panel for one kind of movement; call it before showing the panel. Throws.
    void prepare(CashDirection kind);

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
};

} // namespace morvel
