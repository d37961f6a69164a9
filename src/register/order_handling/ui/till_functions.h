#pragma once

#include "register/order_handling/ui/invoice_panel.h"

#include <QObject>

namespace morvel {

enum class CashDirection;
class CashPanel;

/// Gives the order screen its rights prompt, its voids, the invoice search, the cash panel and the start money.
class TillFunctions : public QObject {
    Q_OBJECT

public:
    /// It belongs to the screen.
    TillFunctions(Register& reg, OrderScreen& screen);

    /// Shows the panel for deposits or withdrawals; the caller has tested the right. Throws.
    void showCashPanel(CashDirection direction);

private:
    void connectKeys();
    void showInvoices(InvoicePanel::Mode mode);

    Register& reg;
    OrderScreen& screen;
    InvoicePanel* invoices = nullptr;
    CashPanel* cash = nullptr;
};

} // namespace morvel
