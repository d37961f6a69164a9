#pragma once

#include "widgets/office/office_screen.h"

class QProgressBar;

namespace morvel {

class ClosingPanel;
class Devices;
struct Till;

/// `of_frmDSFinVK`: the export for the tax audit. Only closed periods can be exported, so it closes the open one first.
class DsfinvkScreen : public OfficeScreen {
    Q_OBJECT

public:
    DsfinvkScreen(const Till& till, Devices& devices, QWidget* parent);

private:
    QWidget* makeIntroduction();
    void showClosingPanel(bool shown);
    void askToClose();
    void exportSealedPeriods();

    const Till& till;
    ClosingPanel* picZAbschlag;
    QWidget* introduction = nullptr;
    QProgressBar* progress = nullptr;
};

} // namespace morvel
