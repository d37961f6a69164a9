// The ways into the order screen, between its views, and out of it.

#include "register/order_entry/ui/order_screen.h"

#include "core/db/database.h"
#include "core/records/categories.h"
#include "core/records/open_tables.h"
#include "core/records/order_lines.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "register/order_entry/parked_orders.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/functions/function_panel.h"
#include "register/order_entry/ui/load_checks.h"
#include "register/order_entry/ui/main_menu.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/tables/table_grid_view.h"
#include "register/order_entry/ui/tables/table_map_view.h"
#include "register/order_entry/ui/title_strip.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/translate_form.h"

namespace morvel {
namespace {

/// The kind of order that [GLOBAL] ProgramStart opens in place of the table view, if any.
std::optional<OrderKind> startOrder(const Settings& settings)
{
    const auto kind = OrderKind(settings.number(setting::ProgramStart, 1));
    return kind == OrderKind::Counter || kind == OrderKind::TakeAway ? std::optional(kind) : std::nullopt;
}

} // namespace

void OrderScreen::Load()
{
    const bool firstLoad = !std::exchange(blnRefreshOnActivate, false);
    runAction(this, [this] { loadForOperator(); });
    runAction(this, [this] { runLoadChecks(this, reg); });
    runAction(this, [this] {
        frameM2->Load();
        TranslateForm(this, reg.texts);
        emit loaded();
        if (tableMap->hasFloorPlan())
            showTableView();
        else
            showStartView();
    });
    frameM4->key(FunctionKey::Reserve)->setEnabled(!tableMap->hasFloorPlan());
    if (firstLoad && !tableMap->isHidden())
        menu->btnPic1->setFace(colours::accentSoft);
    if (firstLoad && reg.settings.isOn(setting::StartWG))
        emit startMoneyRequested();
}

void OrderScreen::loadForOperator()
{
    const Settings& settings = reg.settings;
    look = appearanceOf(settings);
    // Whatever fails below must not leave the last operator's office key or tables on the screen.
    menu->showOfficeKeys(false);
    menu->btnLogoff->setVisible(asksForPassword(settings));
    title->setOperator({});
    frameM4->load(settings);
    LayoutOrderScreen();
    showView(tableMap, menu->btnPic1);
    tableMap->load();
    tableMap->showTables();

    title->setOperator(reg.texts.GetLangText(Text::OperatorLabel) + GetPersonalLogin(reg));
    title->setTraining(reg.session.blnTrainingMode);
    menu->showOfficeKeys(mayOpenOffice(reg));
}

void OrderScreen::runCommand(ScreenCommand command)
{
    runAction(this, [&] {
        switch (command) {
        case ScreenCommand::Start:
        case ScreenCommand::StartMenu: frameM2->populateWare(); return frameM2->disableLineDialogKeys();
        case ScreenCommand::Rechnung: return frameM2->populateWare();
        case ScreenCommand::Tisch: return showStartView();
        case ScreenCommand::Reset: return showTableView();
        case ScreenCommand::Logoff: blnRefreshOnActivate = !tableMap->hasFloorPlan(); return logOff();
        case ScreenCommand::ZAbrechnung: return emit cashBalanceChanged();
        }
    });
}

std::vector<Read> OrderScreen::readsOf(ScreenCommand command) const
{
    if (command == ScreenCommand::Reset || (command == ScreenCommand::Tisch && !startOrder(reg.settings)))
        return tableViewReads();
    return {};
}

std::vector<Read> OrderScreen::tableViewReads() const
{
    // Leaving the order, the map and the parking keys.
    std::vector<Read> reads = tableMap->reads();
    reads.push_back(parkedOrdersRead(reg));
    if (reg.order.isOpen())
        reads.push_back(orderHasLinesRead(reg.db, reg.order.lngBonID));
    return reads;
}

void OrderScreen::showView(QWidget* view, TouchButton* menuKey)
{
    emit viewChanging();
    for (QWidget* candidate : QWidgetList{tableMap, frameM2, frameM4})
        candidate->setVisible(candidate == view);
    update();
    menu->highlight(menuKey);
    showCaption();
    setFocus(); // away from any box, so that lock and scanner are heard
}

void OrderScreen::showStartView()
{
    const std::optional<OrderKind> kind = startOrder(reg.settings);
    if (kind) {
        leaveOrder();
        if (runAction(this, [&] { tableMap->openNew(*kind); }))
            return;
    }
    showTableView();
}

void OrderScreen::showTableView()
{
    if (restartAtLimit())
        return;
    const ReadAhead ahead(reg.db, tableViewReads());
    leaveOrder();
    showView(tableMap, menu->btnPic1);
    tableMap->showTables();
    UpdateParkingCounts();
    reg.devices.display().showGreeting();
}

void OrderScreen::showParkedOrders(OrderKind kind)
{
    showTableView();
    tableMap->showParkedOrders(kind);
}

void OrderScreen::showOpenedOrder(PrinterGroup group)
{
    // The order's lines, its category keys and the parking keys.
    const ReadAhead ahead(reg.db, {linesOfOrderRead(reg.order.lngBonID), categoriesRead(group), parkedOrdersRead(reg)});
    frameM2->clearEntryState();
    showCategories(group);
}

void OrderScreen::showCategories(PrinterGroup group)
{
    if (!reg.order.isOpen())
        return;
    showView(frameM2, group == PrinterGroup::Kitchen ? menu->btnPic2 : menu->btnPic3);
    frameM2->showCategories(group);
    UpdateParkingCounts();
}

void OrderScreen::showFunctionPanel()
{
    showView(frameM4, menu->btnPic5);
    frameM4->open();
    UpdateParkingCounts();
}

void OrderScreen::showCaption()
{
    title->setCaption(reg.order.isOpen() ? reg.order.caption : tableMap->caption());
    title->setOrderNumber(reg.order.lngBonID);
}

void OrderScreen::UpdateParkingCounts()
{
    const auto [counter, takeAway] = CountParkedOrders(reg);
    // A floor plan has no parking keys, unless the start view opens orders: they could not be reached again.
    if (tableMap->hasFloorPlan() && !startOrder(reg.settings))
        title->setParkedCounts(0, 0);
    else
        title->setParkedCounts(counter, takeAway);
    tableMap->grid().setParkedCounts(counter, takeAway);
}

void OrderScreen::openCheckout(SplitMode mode)
{
    if (!reg.order.isOpen() || !frameM2->hasRows())
        return;
    emit viewChanging();
    emit checkoutRequested(mode);
}

void OrderScreen::leaveOrder()
{
    // A table that can't be freed must not keep the operator on its order.
    runAction(this, [this] { closeOrder(reg); });
    frameM2->clearEntryState();
    frameM2->populateWare();
    frameM4->key(FunctionKey::Reserve)->setEnabled(true);
}

void OrderScreen::leaveScreen()
{
    emit viewChanging();
    // A prompt left open would run its action for whoever comes next.
    for (Overlay* overlay : findChildren<Overlay*>())
        overlay->dismiss();
    leaveOrder();
}

bool OrderScreen::restartAtLimit()
{
    if (!reg.session.needsRestart())
        return false;
    leaveScreen();
    emit restartRequired();
    return true;
}

void OrderScreen::btnLogoff_Click()
{
    if (restartAtLimit())
        return;
    blnRefreshOnActivate = true;
    logOff();
}

void OrderScreen::logOff()
{
    leaveScreen();
    reg.session.strPersonalPass.clear();
    emit loggedOff();
}

void OrderScreen::openOffice(void (OrderScreen::*request)())
{
    leaveScreen();
    runAction(this, [this] { DeleteExpiredReservations(reg); });
    emit(this->*request)();
}

void OrderScreen::btnPicExit_Click()
{
    if (frameM2->detailsOpen())
        return;
    emit viewChanging();
    // Without its database the register must still be able to end.
    const bool databaseWorks = runAction(this, [this] {
        DeleteExpiredReservations(reg);
        // An order whose last line was taken back is nothing to settle. The next booking stores its row anew.
        if (reg.order.isOpen())
            ReleaseTischIfEmpty(reg, reg.order.lngBonID);
    });
    if (!ask(this, reg.texts.GetLangText(Text::ExitQuestion), reg.texts.GetLangText(Text::ExitTitle), cautiousAnswer))
        return;
    if (databaseWorks && CountOpenTische(reg) > 0)
        emit openOrdersAtExitRequested();
    else
        emit exitRequested();
}

} // namespace morvel
