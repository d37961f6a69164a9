#pragma once

#include "closing/revenue/x_report.h"
#include "widgets/controls.h"

namespace morvel {

class Devices;
class ReportView;
struct Services;

/// `pbF2`: the logged-in operator's X report or month, with a key that prints it.
class OperatorFiguresPanel : public Card {
    Q_OBJECT

public:
    OperatorFiguresPanel(const Services& services, Devices& devices);

    /// Computes the figures anew. Throws.
    void fill(OperatorFigures figures);

private:
    void print();

    const Services& services;
    Devices& devices;
    QString printTitle;
    QLabel* Label5;
    ReportView* lvStat1;
};

} // namespace morvel
