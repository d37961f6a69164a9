#pragma once

#include "closing/cash_balance.h"

#include <QWidget>

class QLineEdit;

namespace morvel {

/// The closing panel's two money boxes with their keypad: what is taken out of the drawer, and the change that stays
/// for the next day. Typing into the one that was tapped last sets the other to the rest.
class DrawerSplit : public QWidget {
    Q_OBJECT

public:
    explicit DrawerSplit(ClosingPlace place);

    /// Proposes to leave all of the drawer's cash as change.
    void setBalance(const CashBalance& current);
    QLineEdit* withdrawalBox() const { return txtZEntnahme; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeBox(const QString& name);
    void choose(QLineEdit* box);
    QLineEdit* chosenBox();
    void follow(QLineEdit* changed);

    CashBalance balance;
    QLineEdit* txtZEntnahme;
    QLineEdit* txtZWGeld;
    QLineEdit* intZFeld = nullptr; ///< the box tapped last
};

} // namespace morvel
