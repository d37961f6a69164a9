#include "register/order_entry/order_opening.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/customers.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/records/table_names.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

PrinterGroup startGroup(const Settings& settings, const SettingKey& key)
{
    return settings.isOn(key) ? PrinterGroup::Kitchen : PrinterGroup::Counter;
}

void takeStoredCustomer(Database& db, const std::optional<OpenTable>& row, OpenOrder& order)
{
    if (!row)
        return;
    if (row->customerId <= 0)
        return order.forgetCustomer();
    order.strKundenText = GetKundenAdresse(db, row->customerId);
    order.lngKundenID = row->customerId;
    order.dblKRabatt = row->discountPercent;
}

/// The order under that number, with the customer that is stored on its row.
OpenOrder orderAt(Database& db, const std::optional<OpenTable>& row, Id number, Id level, OrderKind kind,
                  const QString& caption)
{
    OpenOrder order;
    order.lngBonID = order.intTischNr = number;
    order.strEbeneID = level;
    order.intOrderMode = kind;
    order.caption = caption;
    takeStoredCustomer(db, row, order);
    return order;
}

OpenOrder orderAt(Database& db, Id number, Id level, OrderKind kind, const QString& caption)
{
    return orderAt(db, findOpenOrder(db, number), number, level, kind, caption);
}

void showTotalOnDisplay(Register& reg, Id orderNumber, const QString& caption)
{
    CustomerDisplay& display = reg.devices.display();
    if (!display.isPresent())
        return;
    const QString label = reg.texts.GetLangText(Text::DisplayTotalLabel);
    const QString total = formatAmount(GetBonTotal(reg.db, orderNumber));
    display.ShowCustomerDisplay2Lines(label + total.rightJustified(display.intDisplayLen() - label.size()), caption);
}

void auditNewOrder(const Register& reg)
{
    WriteAuswertung(reg, "neue Bestellung: " + reg.order.caption);
}

} // namespace

void readStoredCustomer(Database& db, OpenOrder& order)
{
    takeStoredCustomer(db, findOpenOrder(db, order.lngBonID), order);
}

PrinterGroup openNumberedTable(Register& reg, Id table)
{
    return openNumberedTable(reg, table, findOpenOrder(reg.db, table));
}

PrinterGroup openNumberedTable(Register& reg, Id table, const std::optional<OpenTable>& row)
{
    const QString name = GetTischName(reg.db, table);
    const QString caption = name.isEmpty() ? QString("Tisch: %1").arg(table) : name;
    if (row)
        showTotalOnDisplay(reg, table, caption);
    else
        reg.devices.display().showGreeting();
    reg.order = orderAt(reg.db, row, table, 0, OrderKind::Table, caption);
    return startGroup(reg.settings, setting::StartTisch);
}

PrinterGroup openPlacedTable(Register& reg, const Level& level, Id table, const QString& keyCaption)
{
    return openPlacedTable(reg, level, table, keyCaption, findOpenOrder(reg.db, table));
}

PrinterGroup openPlacedTable(Register& reg, const Level& level, Id table, const QString& keyCaption,
                             const std::optional<OpenTable>& row)
{
    const QString caption = QString(level.name + u'\n' + keyCaption).replace(u'\n', "\r\n");
    if (!row)
        reg.devices.display().showGreeting();
    reg.order =
        orderAt(reg.db, row, table, level.number, level.takeAway ? OrderKind::TakeAway : OrderKind::Table, caption);
    auditNewOrder(reg);
    return level.startGroup;
}

PrinterGroup openNewOrder(Register& reg, OrderKind kind)
{
    const bool counter = kind == OrderKind::Counter;
    const QString caption = reg.texts.GetLangText(counter ? Text::CounterOrder : Text::NewTakeAwayCaption);

    Transaction transaction(reg.db);
    const Id number = GetFreeBonNrWithPrefix(reg, reg.session.strKassenID + QString::number(int(kind)));
    if (number == 0)
        throw Failure("Es ist keine Bestellnummer mehr frei. Bitte rechnen Sie zuerst offene Bestellungen ab.");
    InsertTisch(reg, {number, number, reg.order.strEbeneID, kind});
    transaction.commit();

    reg.order = orderAt(reg.db, number, reg.order.strEbeneID, kind, caption);
    auditNewOrder(reg);
    return counter ? PrinterGroup::Counter : PrinterGroup::Kitchen;
}

std::optional<PrinterGroup> reopenParkedOrder(Register& reg, Id orderNumber)
{
    const std::optional<OpenTable> row = findOpenOrder(reg.db, orderNumber);
    if (!row || row->holder != currentOperatorCode(reg.session))
        return std::nullopt;
    const bool counter = row->kind == OrderKind::Counter;
    const QString caption = (counter ? "Tresenverkauf " : "außer Haus  ") + QString::number(row->alias);
    reg.order = orderAt(reg.db, row, orderNumber, reg.order.strEbeneID, row->kind, caption);
    return startGroup(reg.settings, counter ? setting::StartTheke : setting::StartAus);
}

} // namespace morvel
