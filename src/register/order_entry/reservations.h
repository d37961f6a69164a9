#pragma once

#include "core/records/open_tables.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

/// A numbered table to be kept for a guest.
struct Reservation {
    Id table = 0;
    QDate day;
    QTime from;
    std::optional<QTime> until; ///< when it is not after the start, it lies on the next day
    QString name;
    Id customer = 0; ///< `oKID`; 0 for none
};

void SaveReservierung(const Services& services, const Reservation& reservation);

/// Those of a table's reservations that begin or end after `now`, numbered, on two lines each; "" for none.
QString GetTischReservations(const std::vector<OpenTable>& reservations, const QDateTime& now);

/// "24.12.2026 19:00"
QString formatReservationStart(const OpenTable& reservation);

} // namespace morvel
