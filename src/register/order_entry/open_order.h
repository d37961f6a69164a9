#pragma once

#include "core/db/value.h"
#include "core/records/order_kind.h"

#include <QString>

namespace morvel {

/// The order that is open on one register's screen. Its lines and its total are read from the database.
struct OpenOrder {
    Id lngBonID = 0;   ///< the order's number; 0 while none is open
    Id intTischNr = 0; ///< of a counter or take-away order, the order's number again
    Id strEbeneID = 0; ///< the floor-plan level shown, 0 in the numbered grid; it outlasts the order
    OrderKind intOrderMode = OrderKind::Table; ///< an enum
    QString caption;                           ///< what `lblTisch` shows and the slips print; may hold line breaks

    Id lngKundenID = 0;    ///< the attached customer's `oKID`; 0 for none
    double dblKRabatt = 0; ///< the customer's discount in percent
    QString strKundenText; ///< the customer's address block

    QString strGSNummer; ///< of the voucher redeemed last on this order; set when the order list is rebuilt

    bool isOpen() const { return lngBonID != 0; }
    bool hasCustomer() const { return lngKundenID != 0; }

    /// Customer, discount and address always go together.
    void forgetCustomer()
    {
        lngKundenID = 0;
        dblKRabatt = 0;
        strKundenText.clear();
    }
};

} // namespace morvel
