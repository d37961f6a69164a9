#pragma once

namespace morvel {

/// What an order is for. A reservation has no kind.
enum class OrderKind { None = 0, Table = 1, Counter = 2, TakeAway = 3 };

} // namespace morvel
