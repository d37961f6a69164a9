#include "register/order_handling/ui/held_order_dialog.h"

#include "core/failure.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/records/terminals.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/open_order.h"
#include "register/order_entry/ui/order/order_table.h"
#include "register/order_entry/ui/tables/take_over_question.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>

namespace morvel {
namespace {

constexpr QSize designSize{500, 560};
constexpr double listScale = 1.4;

} // namespace

HeldOrderDialog::HeldOrderDialog(const Services& services, QWidget* host)
    : Overlay("frmOrderDetails", host), services(services), LvWare(new OrderTable(services.texts)),
      cmdAllSelect(new TouchButton("cmdAllSelect", "Bestellung übergeben", "user", KeyRole::Primary))
{
    auto* cmdExit = new TouchButton("cmdExit", "beenden", "close");
    setTitle("Offene Bestellung");
    setCardSize(designSize);
    LvWare->hideSentMarks();
    body()->addWidget(LvWare, 1);
    body()->addLayout(actionRow({cmdAllSelect, cmdExit}));
    onTap(cmdAllSelect, this, [this] { takeOver(); });
    connect(cmdExit, &TouchButton::clicked, this, &Overlay::cancel);
}

void HeldOrderDialog::Load(Id table)
{
    const Settings& settings = services.settings;
    const Appearance look = appearanceOf(settings);
    viewedTable = table;
    TranslateForm(this, services.texts);
    setFontSize(LvWare, look.intKassenTextFont);
    setColours(LvWare, look.listBackColor, look.lngForeColor);
    LvWare->showPlacement(settings.isOn(setting::SitzVisible), settings.isOn(setting::GangVisible));
    LvWare->setScale(listScale);
    runAction(parentWidget(), [this] {
        cmdAllSelect->setVisible(hasRight(services, Right::ServeAllTables));
        populateWare();
        open();
    });
}

void HeldOrderDialog::populateWare()
{
    // An order of its own, so that looking leaves no trace in the register's open order.
    OpenOrder viewed{.lngBonID = viewedTable};
    viewedOrder = findOpenOrder(services.db, viewedTable);
    LvWare->change([&](OrderListing& listing) { listing = OrderListing::read(services, viewed); });
}

void HeldOrderDialog::takeOver()
{
    if (!IsTerminalOnline(services, viewedTable))
        return refuseTable(this);
    try {
        if (!takeOverAfterQuestion(this, services, viewedTable, viewedOrder))
            return;
    } catch (const Failure&) {
        populateWare(); // what the table holds by now
        throw;
    }
    dismiss();
    emit takenOver();
}

} // namespace morvel
