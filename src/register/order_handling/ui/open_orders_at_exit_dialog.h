#pragma once

#include "register/order_handling/ui/open_orders_dialog.h"

namespace morvel {

struct Session;

/// This register's open orders, shown when the program is about to end. `cancelled` leads back to the register.
class OpenOrdersAtExitDialog : public OpenOrdersDialog {
    Q_OBJECT

public:
    OpenOrdersAtExitDialog(Register& reg, QWidget* host);

    /// Opens it. Only the administrator may settle.
    void warnOfOpenOrders();

signals:
    /// The program is to end, whatever is still open. The dialog stays, since the backup dialog can be declined.
    void exitRequested();

private:
    const Session& session;
};

} // namespace morvel
