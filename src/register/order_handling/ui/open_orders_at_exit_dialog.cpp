#include "register/order_handling/ui/open_orders_at_exit_dialog.h"

#include "core/records/staff.h"
#include "register/order_entry/register.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>

namespace morvel {

OpenOrdersAtExitDialog::OpenOrdersAtExitDialog(Register& reg, QWidget* host)
    : OpenOrdersDialog("frmOpenOrder", reg, OrderScope::ThisRegister, host), session(reg.session)
{
    auto* cmdExit = new TouchButton("cmdExit", "zurück zur Kasse", "back");
    auto* cmdNext = new TouchButton("cmdNext", "Programm beenden", "power", KeyRole::Danger);
    body()->addLayout(actionRow({cmdExit, cmdNext}));
    connect(cmdExit, &TouchButton::clicked, this, &Overlay::cancel);
    connect(cmdNext, &TouchButton::clicked, this, &OpenOrdersAtExitDialog::exitRequested);
}

void OpenOrdersAtExitDialog::warnOfOpenOrders()
{
    Load(currentPersonalId(session) == administratorId);
}

} // namespace morvel
