#include "register/order_handling/ui/reactivation_prompt.h"

#include "fiscal/till.h"
#include "register/order_handling/reactivation.h"
#include "register/order_handling/ui/table_picker.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {

ReactivationPrompt::ReactivationPrompt(const Till& till, QWidget* screen)
    : Overlay("pbBonreaktivieren", screen), till(till),
      picker(new TablePicker(till, "ComboEbeneSplitt", "ComboTischSplitt"))
{
    setFontSize(picker, 13);
    auto* cmdReaktivieren = new TouchButton("cmdReaktivieren", "reaktivieren", "refresh", KeyRole::Confirm);
    body()->setSpacing(16);
    body()->addWidget(makeHeading("lblMsg", "Wählen Sie Tisch"));
    body()->addWidget(picker);
    body()->addLayout(answerKeys(this, "cmdRExit", cmdReaktivieren));
    setCardSize({500, 0});

    connect(cmdReaktivieren, &TouchButton::clicked, this, &ReactivationPrompt::reactivate);
}

void ReactivationPrompt::start(Id bill)
{
    billId = bill;
    picker->load(TableOffer::OnlyFree);
    open();
}

void ReactivationPrompt::reactivate()
{
    const Id table = picker->table();
    if (table == 0)
        return inform(this, "Tisch auswählen!", "Tisch auswählen...", MessageIcon::Error);
    const bool done = runAction(parentWidget(), [&] {
        const BookedVoid booked = reactivateBill(till, billId, table, picker->level());
        dismiss();
        emit reactivated(booked);
    });
    if (!done) // the table may have been taken meanwhile
        runAction(this, [this] { picker->load(TableOffer::OnlyFree); });
}

} // namespace morvel
