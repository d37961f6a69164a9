#pragma once

#include "core/records/monitoring.h"
#include "core/records/staff.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

class QComboBox;

namespace morvel {

/// `of_frmPersonalMonitoring`: the voids that one operator logged, of one kind or both, for a file.
class VoidMonitoringScreen : public ReportScreen {
    Q_OBJECT

public:
    VoidMonitoringScreen(const Services& services, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    void listVoids();
    void exportVoids();

    QComboBox* ComboAktion;
    RowList<Operator>* lvPersonal;
    RowList<OperatorVoid>* lvPersonalDetails;
    Id chosenOperator = 0;
};

} // namespace morvel
