#pragma once

#include "register/order_handling/open_orders.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/lists/touch_list.h"

#include <array>

namespace morvel {

class Language;

/// The shares of the list's width that area, table, total and holder take; the running number takes what it needs.
using OpenOrderWidths = std::array<int, 4>;
inline constexpr OpenOrderWidths dialogOrderWidths{3, 3, 2, 2};

/// Number, area, table, total and the login of the holder of each open order.
std::vector<ListColumn<ListedOrder>> openOrderColumns(const Language& texts,
                                                      const OpenOrderWidths& widths = dialogOrderWidths);

/// Warns of the orders that are still open and settles one or all of them in cash. Whoever needs it adds the ways out:
/// further keys in `body()`, or a close key.
class OpenOrdersDialog : public Overlay {
    Q_OBJECT

public:
    OpenOrdersDialog(const QString& name, Register& reg, OrderScope scope, QWidget* host);

    /// Lists the orders and opens the dialog. Without `maySettle` they can only be looked at.
    void Load(bool maySettle);

    /// Whether the list, read anew after the last settle, holds no order.
    bool listsNone() const { return listRead && lvOpenOrder->rows().empty(); }

signals:
    /// A settle key has done its work, or as much of it as it could, and the list shows what is left.
    void settled();

private:
    void showOrders();
    void enableKeys();
    void settle(const std::vector<ListedOrder>& orders);

    Register& reg;
    OrderScope scope;
    bool settlingAllowed = false;
    bool listRead = false;
    RowList<ListedOrder>* lvOpenOrder;
    TouchButton* cmdBonSave;
    TouchButton* cmdAllBonSave;
};

} // namespace morvel
