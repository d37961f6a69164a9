#pragma once

#include "register/order_entry/marked_rows.h"
#include "register/order_entry/screen_command.h"
#include "register/order_entry/ui/order_dialog.h"

namespace morvel {

class MarkGrid;
class TablePicker;
struct Register;

/// Moves marked items of the open order to another table. It stays open until the order has none left.
class MoveItemsDialog : public OrderDialog {
    Q_OBJECT

public:
    MoveItemsDialog(Register& reg, QWidget* host);

    /// Shows the open order, with nothing marked and no table chosen.
    void Load();
    void cancel() override;

signals:
    /// The dialog has closed, and the order screen is to do this.
    void finished(morvel::ScreenCommand command);

private:
    void arrange();
    void applyFonts();
    void showOrder();
    void moveMarked();
    void finish(ScreenCommand command);

    Register& reg;
    MarkedRows rows;
    MarkGrid* grid;
    TablePicker* target;
    QLabel* lblTischSplitten;
    TouchButton* cmdAllSelect;
    TouchButton* cmdTischSplitt;
    TouchButton* cmdExit;
    TouchButton* cmdExit3;
};

} // namespace morvel
