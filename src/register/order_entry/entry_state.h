#pragma once

#include <QString>

namespace morvel {

/// Seat and course of a line; "" for none.
struct Placement {
    QString seat;
    QString course;
};

/// What the waiter has typed ahead of the next booking.
struct EntryState {
    QString strKeyBuffer; ///< digits that the quantity, seat or course key will take
    QString strMenge;     ///< the armed quantity, for one booking
    Placement presets;    ///< for every line from now on
    bool seatKeyed = false;
    bool courseOn = false; ///< the course key is a switch

    /// The armed quantity, or 1. One that is too large is forgotten and refused with a Failure.
    double quantity();
};

} // namespace morvel
