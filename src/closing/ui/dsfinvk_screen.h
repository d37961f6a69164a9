#pragma once

#include "fiscal/export/dsfinvk_export.h"
#include "widgets/office/office_screen.h"

class QLineEdit;
class QProgressBar;

namespace morvel {

class ClosingPanel;
class Devices;
struct Till;

/// `of_frmDSFinVK`: the export for the tax audit. Only closed periods can be exported, so it closes the open one first;
/// closings made earlier can be exported again by their numbers, without a new closing.
class DsfinvkScreen : public OfficeScreen {
    Q_OBJECT

public:
    DsfinvkScreen(const Till& till, Devices& devices, QWidget* parent);

private:
    QWidget* makeIntroduction();
    void showClosingPanel(bool shown);
    void askToClose();
    void exportSealedPeriods();
    void exportChosenPeriods();
    void exportInto(const ClosingRange& range);

    const Till& till;
    ClosingPanel* picZAbschlag;
    QWidget* introduction = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* txtVonNr = nullptr;
    QLineEdit* txtBisNr = nullptr;
};

} // namespace morvel
