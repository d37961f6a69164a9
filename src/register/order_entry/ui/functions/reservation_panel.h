#pragma once

#include "core/records/open_tables.h"
#include "register/order_entry/ui/customer_receiver.h"
#include "widgets/controls.h"
#include "widgets/lists/touch_list.h"

class QComboBox;

namespace morvel {

class TouchButton;

/// The sub-panel "pbF1": makes, lists and deletes the reservations of the numbered tables.
class ReservationPanel : public Card {
    Q_OBJECT

public:
    /// The calendar opens over `screen`.
    ReservationPanel(const Services& services, QWidget* screen);

    /// Forgets what was typed and offers today.
    void reset();
    /// Lists tables and reservations anew.
    void rebuild();

signals:
    void customerRequested(const morvel::CustomerReceiver& take);

private:
    QWidget* makeForm();
    QLayout* makeList();
    void clearForm();
    void save();
    void ListReservierungen();
    void deleteSelected();

    const Services& services;
    Id customerId = 0;

    QComboBox* ComboTischReserv;
    QLineEdit* txtReservierungDate;
    TouchButton* imgCalender;
    QComboBox* ComboReservierenVon;
    QComboBox* ComboReservierenBis;
    QLineEdit* txtReservName;
    TouchButton* imgKunden;
    RowList<OpenTable>* LvTischReserve;
};

} // namespace morvel
