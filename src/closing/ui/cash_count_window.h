#pragma once

#include "closing/cash_count.h"
#include "widgets/dialogs/overlay.h"

#include <vector>

class QGroupBox;
class QLineEdit;

namespace morvel {

/// `frmZaehlprotokoll`: the operator enters how many of each note and coin lie in the drawer.
class CashCountWindow : public Overlay {
    Q_OBJECT

public:
    CashCountWindow(Database& db, QWidget* host);

    /// Opens with every count at zero and drops the count that was waiting for the closing. Throws when that fails.
    void start(const QString& targetCash);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* makeGroup(const QString& title, std::size_t first, std::size_t end);
    QLayout* makeSide();

    void select(std::size_t index);
    void LeaveZaehlFeld();
    void ZaehlTaste(const QString& key);
    void erase();
    void CalcZaehlSumme();
    CashCount entered() const;
    void save();

    Database& db;
    std::vector<QLineEdit*> boxes;
    std::vector<QLabel*> labels;
    std::size_t intZaehlFeld = 0;
    QLabel* lblBestand;
    QLineEdit* txtKIst;
};

} // namespace morvel
