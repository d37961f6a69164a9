#pragma once

#include "core/db/value.h"

#include <vector>

namespace morvel {

class MarkedRows;
struct MarkRow;
struct Register;

/// Notes the open order as the one that items are being moved from.
void noteMoveSource(const Register& reg);

/// Fills the grid with the open order, unmarked: one row for each unit. A line that is not made of whole units, such
/// as a text, half a portion or a negative quantity, is one row and moves whole.
void LoadUmbuchenGrid(const Register& reg, MarkedRows& grid);

/// Where items go.
struct MoveTarget {
    Id table = 0;
    Id level = 0; ///< 0 in the numbered grid
};

/// Moves these rows of that grid from the open order to the table, all or none, each as a line of its own. A free
/// table gets the source's operator, register and customer; a source without lines is freed. Throws when a row has
/// been paid, voided or moved elsewhere since the grid was filled.
void MoveMarkedItems(Register& reg, const std::vector<MarkRow>& rows, const MoveTarget& target);

} // namespace morvel
