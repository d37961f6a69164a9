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
        auto* of_frmOpenOrder = new OpenOrdersDialog("of_frmOpenOrder", reg, OrderScope::AllRegisters, office);
        of_frmOpenOrder->addCloseKey("imgCancel");
        QObject::connect(of_frmOpenOrder, &Overlay::closed, of_frmOpenOrder, &QObject::deleteLater);
        QObject::connect(of_frmOpenOrder, &OpenOrdersDialog::settled, of_frmOpenOrder, [&reg, of_frmOpenOrder, open] {
            // An order of another register that could not be booked stops it too.
            if (CountOpenTische(reg) > 0 || !of_frmOpenOrder->listsNone())
                return;
            of_frmOpenOrder->dismiss();
            open();
        });
        // Whoever reached the menu may settle them.
        of_frmOpenOrder->Load(true);
        return false;
    };
}

} // namespace morvel
