#pragma once

#include "core/db/read.h"
#include "core/db/value.h"
#include "core/records/open_tables.h"
#include "core/records/order_kind.h"
#include "core/records/printer_group.h"
#include "register/order_entry/ui/frame_geometry.h"

#include <QWidget>

namespace morvel {

class FloorPlanView;
class TableGridView;
struct Register;

/// The table map in the form that [GLOBAL] TischFunktion chooses. It keeps itself up to date while it is shown, and
/// opens the orders that the operator may open.
class TableMapView : public QWidget {
    Q_OBJECT

public:
    TableMapView(Register& reg, QWidget* parent);

    /// Chooses the form and builds it for the logged-in operator.
    void load();
    void arrange(const FrameGeometry& frame);

    bool hasFloorPlan() const { return floorPlanChosen; }
    /// The name of the level shown, or the heading of the grid.
    QString caption() const;
    TableGridView& grid() const { return *frameM1; }

    /// Brings the tables in front, as the database has them now.
    void showTables();
    /// What showing the tables reads.
    std::vector<Read> reads() const;
    /// Brings the parked orders of one kind in front, also of a floor plan.
    void showParkedOrders(OrderKind kind);

    /// Opens a new counter or take-away order. No order may be open.
    void openNew(OrderKind kind);

signals:
    void captionChanged();
    void tableViewRequested();
    /// The open order is a new one now; the order view is to start on these keys.
    void orderOpened(morvel::PrinterGroup group);
    /// Follows `orderOpened`.
    void parkedOrderReopened();
    void foreignTableRequested(morvel::Id table);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFloorPlan(bool shown);
    void refresh();
    void scheduleRefresh();
    bool mayOpen(Id table, const std::optional<OpenTable>& order);
    void openNumbered(Id table);
    void openPlaced(Id table, const QString& keyCaption);
    void reopen(Id orderNumber);

    Register& reg;
    TableGridView* frameM1;
    FloorPlanView* floorPlan;
    bool floorPlanChosen = false;
    bool refreshPending = false;
};

} // namespace morvel
