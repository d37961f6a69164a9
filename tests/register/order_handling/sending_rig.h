#pragma once

#include "core/setting_keys.h"
#include "register/order_entry/line_booking.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_handling/ui/sending_wiring.h"
#include "support/core/database_checks.h"
#include "support/register/order_screen_rig.h"

namespace morvel {

/// The order screen with Saldo, interim bill and the dialogs for moving, taking over and leaving.
class SendingRig : public OrderScreenRig {
public:
    explicit SendingRig(Engine engine = Engine::Sqlite) : OrderScreenRig(engine) { addSending(screen, reg); }

    void startAtTable(int table, int waiter = sample::anna)
    {
        logIn(waiter);
        openTable(table);
    }

    /// Books a journalled line on the open order, a second after the one before, and shows it.
    OrderLine book(OrderLine line)
    {
        clock.advance(std::chrono::seconds(1));
        registerOpenOrder(reg);
        line.booked = clock.now();
        line = addLine(order.lngBonID, line);
        screen->orderView().populateWare();
        return line;
    }

    static OrderLine dish(const QString& name, double quantity, double price)
    {
        OrderLine line = articleLine(name, quantity, price, reducedVat);
        line.group = PrinterGroup::Kitchen;
        return line;
    }

    static OrderLine drink(const QString& name, double quantity, double price)
    {
        OrderLine line = articleLine(name, quantity, price);
        line.group = PrinterGroup::Counter;
        return line;
    }

    void bookText(const QString& text)
    {
        clock.advance(std::chrono::seconds(1));
        AddFreeTextLine(reg, text, PrinterGroup::Kitchen, {});
        screen->orderView().populateWare();
    }

    /// Gives the open order, which has lines, a customer of the sample restaurant with this discount.
    void grantDiscount(double percent)
    {
        OpenTable row = findOpenOrder(db, order.lngBonID).value();
        order.lngKundenID = row.customerId = db.value("SELECT MIN(oKID) FROM TBL_KUNDEN").integer();
        order.dblKRabatt = row.discountPercent = percent;
        updateOpenTable(db, row);
        screen->orderView().populateWare();
    }

    /// Each line as "name|quantity|sent|on talons".
    QStringList countersOf(Id orderNumber)
    {
        QStringList lines;
        for (const OrderLine& line : linesOfOrder(db, orderNumber))
            lines << QStringList{line.name, formatNumber(line.quantity), formatNumber(line.sentQuantity),
                                 formatNumber(line.talonQuantity)}
                         .join('|');
        return lines;
    }
};

} // namespace morvel
