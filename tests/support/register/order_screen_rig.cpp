#include "support/register/order_screen_rig.h"

#include "core/setting_keys.h"
#include "widgets/controls.h"
#include "widgets/look/appearance.h"

namespace morvel {

OrderScreenRig::OrderScreenRig(Engine engine) : RegisterRig(engine)
{
    loadSample();
    installPrinters(settings);
    settings.SetINIValue(setting::TischFunktion, "0");
}

OrderScreenRig::OrderScreenRig(const OrderScreenRig& first, int registerNumber) : RegisterRig(first, registerNumber) {}

std::unique_ptr<OrderScreen> OrderScreenRig::makeScreen(RegisterRig& rig)
{
    installStyle();
    auto screen = std::make_unique<OrderScreen>(rig.reg);
    rig.dialogs.attachTo(screen.get());
    return screen;
}

void OrderScreenRig::logIn(int personalId)
{
    actAs(personalId);
    applyAppearance(appearanceOf(settings));
    showScreen(screen);
    screen->Load();
    settle();
}

void OrderScreenRig::openTable(int table)
{
    click(screen, tableKey(table));
}

QString OrderScreenRig::tableKey(int table)
{
    return indexedName("lblSTische", table - 1);
}

} // namespace morvel
