#include "register/order_handling/ui/open_orders_dialog.h"

#include "core/text_keys.h"
#include "register/order_entry/register.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr QSize designSize{720, 660};
constexpr int warningSide = 40;
constexpr int listFontSize = 13;
constexpr int rowHeight = 44;

QLayout* warningRow()
{
    QLabel* lblOpenOrders = makeLabel("lblOpenOrders", "Im Moment sind die folgende Bestellungen noch offen.");
    setFontSize(lblOpenOrders, listFontSize);
    auto* row = new QHBoxLayout;
    row->addWidget(new IconLabel("warning", warningSide, colours::danger));
    row->addWidget(lblOpenOrders, 1);
    return row;
}

} // namespace

std::vector<ListColumn<ListedOrder>> openOrderColumns(const Language& texts, const OpenOrderWidths& widths)
{
    const auto position = [](const ListedOrder& row) { return QString::number(row.position); };
    const auto total = [](const ListedOrder& row) { return formatCents(row.total); };
    return {{"", position},
            {texts.GetLangText(Text::OpenOrdersColumnArea), &ListedOrder::area, SortMode::Text, widths[0]},
            {texts.GetLangText(Text::OpenOrdersColumnTable), &ListedOrder::table, SortMode::Text, widths[1]},
            {texts.GetLangText(Text::OpenOrdersColumnTotal), total, SortMode::Amount, widths[2]},
            {texts.GetLangText(Text::OpenOrdersColumnOperator), &ListedOrder::holderLogin, SortMode::Text, widths[3],
             Qt::AlignHCenter}};
}

OpenOrdersDialog::OpenOrdersDialog(const QString& name, Register& reg, OrderScope scope, QWidget* host)
    : Overlay(name, host), reg(reg), scope(scope),
      lvOpenOrder(new RowList<ListedOrder>("lvOpenOrder", openOrderColumns(reg.texts))),
      cmdBonSave(new TouchButton("cmdBonSave", "markierte abschließen", "check", KeyRole::Confirm)),
      cmdAllBonSave(new TouchButton("cmdAllBonSave", "Alle offene abschließen", "cash", KeyRole::Confirm))
{
    setTitle("WARNUNG!");
    setCardSize(designSize);
    setFontSize(lvOpenOrder, listFontSize);
    lvOpenOrder->setRowPixels(rowHeight);
    body()->addLayout(warningRow());
    body()->addWidget(lvOpenOrder, 1);
    body()->addLayout(actionRow({cmdBonSave, cmdAllBonSave}));

    connect(lvOpenOrder, &TouchList::selectedRowChanged, this, &OpenOrdersDialog::enableKeys);
    connect(cmdBonSave, &TouchButton::clicked, this, [this] { settle({*lvOpenOrder->selected()}); });
    connect(cmdAllBonSave, &TouchButton::clicked, this, [this] { settle(lvOpenOrder->rows()); });
}

void OpenOrdersDialog::Load(bool maySettle)
{
    settlingAllowed = maySettle;
    TranslateForm(this, reg.texts);
    open();
    showOrders();
}

void OpenOrdersDialog::showOrders()
{
    lvOpenOrder->setRows({});
    listRead = runAction(this, [this] { lvOpenOrder->setRows(LoadOpenOrderList(reg, scope)); });
    enableKeys();
}

void OpenOrdersDialog::enableKeys()
{
    cmdBonSave->setEnabled(settlingAllowed && lvOpenOrder->selected());
    cmdAllBonSave->setEnabled(settlingAllowed);
}

void OpenOrdersDialog::settle(const std::vector<ListedOrder>& orders)
{
    runAction(this, [&] { whileWaiting(this, [&] { settleOrders(reg, orders); }); });
    showOrders();
    emit settled();
}

} // namespace morvel
