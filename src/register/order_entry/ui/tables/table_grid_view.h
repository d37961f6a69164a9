#pragma once

#include "core/db/value.h"
#include "core/records/order_kind.h"
#include "register/order_entry/parked_orders.h"
#include "register/order_entry/table_map.h"
#include "register/order_entry/ui/frame_geometry.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace morvel {

class TileBoard;
class TouchButton;

/// The table view "frameM1": the numbered tables or the operator's parked orders, with the keys that switch between
/// them and open counter and take-away orders.
class TableGridView : public QWidget {
    Q_OBJECT

public:
    TableGridView(const Services& services, QWidget* parent);

    /// Reads the grid's size and font.
    void load();
    void arrange(const FrameGeometry& frame);

    /// Brings the tables in front.
    void showTables();
    /// Captions, colours and reservation marks as the database has them now.
    void DrawTischOverview();
    /// Brings the parked orders of one kind in front.
    void ShowParkedOrders(OrderKind kind);
    /// Offers each list while it has orders, and each new order while there is room for one more.
    void setParkedCounts(int counter, int takeAway);

signals:
    void tableTapped(morvel::Id table);
    void parkedOrderTapped(morvel::Id orderNumber);
    void newOrderRequested(morvel::OrderKind kind);
    void allTablesRequested();

private:
    void buildMenu();
    void showBoard(TileBoard* board, TouchButton* key);
    TouchButton* reservationMark(int index);
    void placeReservationMarks();
    void showReservations(int index);

    const Services& services;
    std::vector<GridTable> tables;
    std::vector<ParkedOrder> parked;

    TileBoard* pbAktTische;
    TileBoard* pbAktTheke;
    TileBoard* pbAktBestell;
    std::vector<TouchButton*> imgReserv;
    QLabel* lblReserbText;
    QWidget* pbTischMenu;
    TouchButton* cmdAllTisch;
    TouchButton* cmdOrderTheke;
    TouchButton* cmdOrderAusserHaus;
    TouchButton* cmdAllOrderTheke;
    TouchButton* cmdAllOrderAusserHaus;
};

} // namespace morvel
