#include "register/order_entry/ui/tables/table_map_view.h"

#include "core/db/database.h"
#include "core/failure.h"
#include "core/records/table_names.h"
#include "core/text_keys.h"
#include "register/order_entry/order_opening.h"
#include "register/order_entry/register.h"
#include "register/order_entry/table_access.h"
#include "register/order_entry/table_map.h"
#include "register/order_entry/ui/tables/floor_plan_view.h"
#include "register/order_entry/ui/tables/table_grid_view.h"
#include "register/order_entry/ui/tables/take_over_question.h"
#include "widgets/dialogs/run_action.h"

namespace morvel {
namespace {

constexpr std::chrono::milliseconds refreshInterval{2000};

} // namespace

TableMapView::TableMapView(Register& reg, QWidget* parent)
    : QWidget(parent), reg(reg), frameM1(new TableGridView(reg, this)), floorPlan(new FloorPlanView(reg, this))
{
    connect(frameM1, &TableGridView::tableTapped, this,
            [this](Id table) { runAction(this, [&] { openNumbered(table); }); });
    connect(frameM1, &TableGridView::parkedOrderTapped, this,
            [this](Id order) { runAction(this, [&] { reopen(order); }); });
    connect(frameM1, &TableGridView::newOrderRequested, this,
            [this](OrderKind kind) { runAction(this, [&] { openNew(kind); }); });
    connect(frameM1, &TableGridView::allTablesRequested, this, &TableMapView::tableViewRequested);
    connect(floorPlan, &FloorPlanView::tableTapped, this,
            [this](Id table, const QString& keyCaption) { runAction(this, [&] { openPlaced(table, keyCaption); }); });
    connect(floorPlan, &FloorPlanView::levelChanged, this, [this] {
        const Level* level = floorPlan->shownLevel();
        this->reg.order.strEbeneID = level ? level->number : 0;
        emit captionChanged();
    });
}

void TableMapView::load()
{
    floorPlanChosen = usesFloorPlan(reg.settings);
    showFloorPlan(floorPlanChosen);
    reg.order.strEbeneID = 0;
    frameM1->load();
    if (floorPlanChosen)
        floorPlan->LoadEbenen();
}

void TableMapView::arrange(const FrameGeometry& frame)
{
    frameM1->setGeometry(rect());
    frameM1->arrange(frame);
    floorPlan->setGeometry(rect());
    floorPlan->arrange(frame);
}

QString TableMapView::caption() const
{
    const Level* level = floorPlanChosen ? floorPlan->shownLevel() : nullptr;
    return level ? level->name : reg.texts.GetLangText(Text::TableOverviewCaption);
}

void TableMapView::showTables()
{
    showFloorPlan(floorPlanChosen);
    frameM1->showTables();
    refresh();
}

void TableMapView::showParkedOrders(OrderKind kind)
{
    frameM1->ShowParkedOrders(kind);
    showFloorPlan(false);
}

void TableMapView::showFloorPlan(bool shown)
{
    frameM1->setVisible(!shown);
    floorPlan->setVisible(shown);
}

std::vector<Read> TableMapView::reads() const
{
    if (!floorPlanChosen)
        return gridTablesReads();
    const Level* level = floorPlan->shownLevel();
    return level ? planTablesReads(level->number) : std::vector<Read>();
}

void TableMapView::refresh()
{
    const ReadAhead ahead(reg.db, reads());
    if (floorPlanChosen)
        floorPlan->refresh();
    else
        frameM1->DrawTischOverview();
}

void TableMapView::showEvent(QShowEvent*)
{
    scheduleRefresh();
}

void TableMapView::scheduleRefresh()
{
    if (std::exchange(refreshPending, true))
        return;
    reg.clock.after(refreshInterval, this, [this] {
        refreshPending = false;
        if (!isVisible())
            return;
        try {
            refresh();
        } catch (const Failure&) {
            // The map stays as it was. A message every two seconds would lock the screen; the next tap shows one.
        }
        scheduleRefresh();
    });
}

/// The row is read once for the check and the opening; taking the table over changes its holder, not what opening
/// reads of it, and only while the table still holds that order.
bool TableMapView::mayOpen(Id table, const std::optional<OpenTable>& order)
{
    switch (accessToOrder(reg, order)) {
    case TableAccess::Open: return true;
    case TableAccess::ViewOnly: emit foreignTableRequested(table); break;
    case TableAccess::AfterTakeOver: return takeOverAfterQuestion(this, reg, table, order);
    case TableAccess::Refused: refuseTable(this); break;
    }
    return false;
}

void TableMapView::openNumbered(Id table)
{
    const ReadAhead ahead(reg.db, {openOrderRead(table), tableNameRead(table)}); // the name is the order's caption
    const std::optional<OpenTable> order = findOpenOrder(reg.db, table);
    if (mayOpen(table, order))
        emit orderOpened(openNumberedTable(reg, table, order));
}

void TableMapView::openPlaced(Id table, const QString& keyCaption)
{
    const std::optional<OpenTable> order = findOpenOrder(reg.db, table);
    if (mayOpen(table, order))
        emit orderOpened(openPlacedTable(reg, *floorPlan->shownLevel(), table, keyCaption, order));
}

void TableMapView::openNew(OrderKind kind)
{
    emit orderOpened(openNewOrder(reg, kind));
}

void TableMapView::reopen(Id orderNumber)
{
    if (const std::optional<PrinterGroup> group = reopenParkedOrder(reg, orderNumber)) {
        emit orderOpened(*group);
        emit parkedOrderReopened();
    } else {
        emit tableViewRequested();
    }
}

} // namespace morvel
