#include "register/order_handling/ui/reactivation_prompt.h"

#include "core/records/floor_plans.h"
#include "core/setting_keys.h"
#include "fiscal/till.h"
#include "register/order_handling/reactivation.h"
#include "register/order_handling/ui/prompt_parts.h"
#include "widgets/combos.h"
#include "widgets/controls.h"
#include "widgets/dialogs.h"
#include "widgets/run_action.h"
#include "widgets/touch_button.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace morvel {

ReactivationPrompt::ReactivationPrompt(const Till& till, QWidget* screen)
    : Overlay("pbBonreaktivieren", screen), till(till), ComboEbeneSplitt(makeTouchCombo("ComboEbeneSplitt")),
      ComboTischSplitt(makeTouchCombo("ComboTischSplitt"))
{
    auto* choice = new QHBoxLayout;
    choice->addWidget(ComboEbeneSplitt, 1);
    choice->addWidget(ComboTischSplitt, 1);
    auto* cmdReaktivieren = new TouchButton("cmdReaktivieren", "reaktivieren", "refresh", KeyRole::Confirm);
    body()->setSpacing(16);
    body()->addWidget(makeHeading("lblMsg", "Wählen Sie Tisch"));
    body()->addLayout(choice);
    body()->addLayout(answerKeys(this, "cmdRExit", cmdReaktivieren));
    setCardSize({500, 0});

    connect(ComboEbeneSplitt, &QComboBox::currentIndexChanged, this, [this] { runAction(this, [this] { fillTables(); }); });
    connect(cmdReaktivieren, &TouchButton::clicked, this, &ReactivationPrompt::reactivate);
}

void ReactivationPrompt::start(Id bill)
{
    billId = bill;
    ComboEbeneSplitt->setVisible(till.settings.number(setting::TischFunktion) != 0);
    fillCombo(ComboEbeneSplitt, comboEntries(allLevels(till.db), &Level::number, &Level::name), "Ebene auswählen");
    fillTables();
    open();
}

void ReactivationPrompt::fillTables()
{
    const bool floorPlans = !ComboEbeneSplitt->isHidden();
    const Id level = currentId(ComboEbeneSplitt);
    const std::vector<FreeTable> tables = floorPlans ? freeTablesOfLevel(till, level) : freeNumberedTables(till);
    fillCombo(ComboTischSplitt, comboEntries(tables, &FreeTable::number, &FreeTable::name),
              floorPlans ? "Tisch auswählen" : " -- bitte auswählen -- ");
    ComboTischSplitt->setEnabled(!floorPlans || level != 0);
}

void ReactivationPrompt::reactivate()
{
    const Id table = currentId(ComboTischSplitt);
    if (table == 0)
        return inform(this, "Tisch auswählen!", "Tisch auswählen...", MessageIcon::Error);
    const bool done = runAction(parentWidget(), [&] {
        const BookedVoid booked = reactivateBill(till, billId, table, currentId(ComboEbeneSplitt));
        dismiss();
        emit reactivated(booked);
    });
    if (!done) // the table may have been taken meanwhile
        runAction(this, [this] { fillTables(); });
}

} // namespace morvel
