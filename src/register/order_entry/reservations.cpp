#include "register/order_entry/reservations.h"

#include "core/services.h"

#include <QStringList>

namespace morvel {

void SaveReservierung(const Services& services, const Reservation& reservation)
{
    OpenTable row;
    row.table = reservation.table;
    row.holder = currentOperatorCode(services.session);
    row.registerId = services.session.strKassenID;
    row.opened = services.clock.now();
    row.reservedFrom = {reservation.day, reservation.from};
    if (const std::optional<QTime> until = reservation.until)
        row.reservedUntil = {reservation.day.addDays(*until > reservation.from ? 0 : 1), *until};
    row.reservedFor = reservation.name;
    if (reservation.customer != 0)
        row.reservedCustomer = QString::number(reservation.customer);
    insertOpenTable(services.db, row);
}

QString GetTischReservations(const std::vector<OpenTable>& reservations, const QDateTime& now)
{
    const auto isAhead = [&now](const QDateTime& moment) { return moment.isValid() && moment > now; };
    QStringList entries;
    for (const OpenTable& reservation : reservations) {
        if (isAhead(reservation.reservedFrom) || isAhead(reservation.reservedUntil))
            entries << QString(" %1. Datum: %2\n     für %3")
                           .arg(QString::number(entries.size() + 1), formatReservationStart(reservation),
                                reservation.reservedFor);
    }
    return entries.join(u'\n');
}

QString formatReservationStart(const OpenTable& reservation)
{
    return reservation.reservedFrom.toString("dd.MM.yyyy HH:mm");
}

} // namespace morvel
