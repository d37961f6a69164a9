#pragma once

#include "closing/cash_balance.h"
#include "widgets/controls.h"

#include <QPointer>

namespace morvel {

class CashCountWindow;
class DifferenceWarning;
class DrawerSplit;
class Devices;
class ReportView;
class TouchButton;
struct Till;

/// "Z-Abschlag / Tagesabschluss", on the register (`pbF4`) and in the office (`picZAbschlag`): the cash balance of
/// the open period, a last withdrawal, the count, and the closing itself.
class ClosingPanel : public Card {
    Q_OBJECT

public:
    /// The counting window covers `screen`.
    ClosingPanel(const Till& till, Devices& devices, ClosingPlace place, QWidget* screen);

    /// Readies the panel for the open period; call it before showing the panel. Throws.
    void prepare();

    /// Reads the cash balance anew. Throws.
    void FillKassenbestand();

signals:
    /// The period is closed and the operator has been told.
    void periodClosed();
    /// The office's "abbrechen"; the count is dropped.
    void left();
    /// The operator at the register may not take money out.
    void withdrawalRefused();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool onRegister() const { return place == ClosingPlace::Register; }
    QLayout* makeKeys();
    QString amountText(Sum amount) const;

    void withdraw();
    /// Books the amount of the withdrawal box; false when nothing was booked.
    bool bookWithdrawal();
    /// Asks what becomes of an amount typed into the withdrawal box but not booked; false while it stays open.
    bool settleTypedWithdrawal();
    void count();
    void start();
    void closePeriod();
    void confirmClosing();
    void leave();

    const Till& till;
    Devices& devices;
    const ClosingPlace place;
    CashBalance balance;
    QLabel* lblZAbDatum;
    ReportView* lvZabschlag;
    DrawerSplit* split;
    TouchButton* cmdStart = nullptr;
    DifferenceWarning* pbZEntnahme = nullptr;
    QPointer<CashCountWindow> frmZaehlprotokoll; ///< belongs to the screen
};

} // namespace morvel
