#pragma once

#include "core/records/programming_protocol.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

#include <QHash>

class QComboBox;

namespace morvel {

/// `of_frmPProtokoll`: the changes of master data of a period, newest first, for a file.
class ProgrammingProtocolScreen : public ReportScreen {
    Q_OBJECT

public:
    ProgrammingProtocolScreen(const Services& services, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;
    void afterSearch() override;

private:
    QHash<Id, QString> operatorNames; ///< read with the rows, all at once
    QComboBox* ComboProtokoll;
    RowList<ProtocolRow>* lvPP;
};

} // namespace morvel
