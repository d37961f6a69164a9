#pragma once

#include "core/amounts.h"

#include <QString>

#include <array>
#include <optional>

namespace morvel {

class Database;

/// A note or coin, with its column in `TBL_ZPROTOKOLL`.
struct Denomination {
    Cents value;
    const char* column;
};

inline constexpr std::array<Denomination, 15> denominations = {{{50000, "z500"},
                                                                {20000, "z200"},
                                                                {10000, "z100"},
                                                                {5000, "z50"},
                                                                {2000, "z20"},
                                                                {1000, "z10"},
                                                                {500, "z5"},
                                                                {200, "z2"},
                                                                {100, "z1"},
                                                                {50, "z05"},
                                                                {20, "z02"},
                                                                {10, "z01"},
                                                                {5, "z005"},
                                                                {2, "z002"},
                                                                {1, "z001"}}};

/// How many of each note and coin lie in the drawer, in the order of `denominations`.
struct CashCount {
    std::array<qint32, denominations.size()> pieces{};

    /// What the pieces of one denomination are worth.
    Cents worth(std::size_t index) const { return pieces.at(index) * denominations.at(index).value; }
    Cents total() const;
};

/// A typed count as the whole number that is stored: a fraction is rounded, and a text that is no number counts 0.
/// Nothing for a number too large to store.
std::optional<qint32> parsePieces(const QString& text);

/// The count of a closing; of several, the last.
std::optional<CashCount> cashCountOf(Database& db, qint64 closingNumber);

/// The count that waits for the next closing. There is one for the whole database, so every closing screen shows the
/// count that the closing will store.
std::optional<CashCount> pendingCashCount(Database& db);

/// Stores the count for the next closing, in place of one that is waiting.
void savePendingCashCount(Database& db, const CashCount& count);

void discardPendingCashCount(Database& db);

} // namespace morvel
