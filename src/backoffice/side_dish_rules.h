#pragma once

#include "core/records/side_dishes.h"

#include <vector>

namespace morvel {

/// Which way a side dish moves among the register's keys.
enum class SideDishStep { Up = -1, Down = 1 };

/// All side dishes at the positions 1 to n. Gaps and doubles, as an import may leave them, are mended first.
std::vector<SideDish> renumberedSideDishes(Database& db);

/// Adds a side dish without an ID behind the others and renames any other.
void saveSideDish(const Services& services, const SideDish& dish);

void removeSideDish(const Services& services, const SideDish& dish);

/// Swaps it with its neighbour; at the end of the order it stays.
void moveSideDish(Database& db, Id id, SideDishStep step);

} // namespace morvel
