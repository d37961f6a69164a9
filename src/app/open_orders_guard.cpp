#include "app/open_orders_guard.h"

#include "core/records/open_tables.h"
#include "register/order_entry/register.h"
#include "register/order_handling/ui/open_orders_dialog.h"

namespace morvel {

std::function<bool(QWidget* office, OpenScreen open)> untilOrdersAreSettled(Register& reg)
{
    return [&reg](QWidget* office, const OpenScreen& open) {
        if (CountOpenTische(reg) == 0)
            return true;
        auto* ordersDialog = new OpenOrdersDialog("of_frmOpenOrder", reg, OrderScope::AllRegisters, office);
        ordersDialog->addCloseKey("imgCancel");
        QObject::connect(ordersDialog, &Overlay::closed, ordersDialog, &QObject::deleteLater);
        QObject::connect(ordersDialog, &OpenOrdersDialog::settled, ordersDialog, [&reg, ordersDialog, open] {
            // An order of another register that could not be booked stops it too.
            if (CountOpenTische(reg) > 0 || !ordersDialog->listsNone())
                return;
            ordersDialog->dismiss();
            open();
        });
        // Whoever reached the menu may settle them.
        ordersDialog->Load(true);
        return false;
    };
}

} // namespace morvel
