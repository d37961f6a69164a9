#pragma once

#include "closing/table_report.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

#include <QHash>

class QComboBox;

namespace morvel {

class PagePrinter;

/// `of_frmTischebericht` and `of_frmEbeneStatistik`: the revenue and quantities of each table, or of each level, of a
/// period, split into food and drinks.
class TableReportScreen : public ReportScreen {
    Q_OBJECT

public:
    TableReportScreen(const Services& services, PagePrinter& pagePrinter, TableGrouping grouping, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    const TableGrouping grouping;
    QComboBox* cmbPersonal;
    RowList<PlaceFigures>* LvTB;
    bool floorPlans = false; ///< [GLOBAL] TischFunktion, read at load
    QHash<Id, QString> levelNames;
    QHash<Id, QString> tableNames; ///< on the floor plans, or else of the numbered tables
    Period searched;
};

/// The table report.
class TablesReportScreen : public TableReportScreen {
    Q_OBJECT

public:
    TablesReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
        : TableReportScreen(services, pagePrinter, TableGrouping::Table, parent)
    {
    }
};

/// The level statistics: the table report by level.
class LevelReportScreen : public TableReportScreen {
    Q_OBJECT

public:
    LevelReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent)
        : TableReportScreen(services, pagePrinter, TableGrouping::Level, parent)
    {
    }
};

} // namespace morvel
