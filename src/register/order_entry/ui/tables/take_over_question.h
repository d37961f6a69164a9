#pragma once

#include "core/db/value.h"
#include "core/records/open_tables.h"

#include <optional>

class QWidget;

namespace morvel {

struct Services;

/// Asks whether a table is to be taken from another register, and on "ja" takes over the order that the operator was
/// shown, `seen`; refused when the table holds another or none by now. True when it did.
bool takeOverAfterQuestion(QWidget* screen, const Services& services, Id table, const std::optional<OpenTable>& seen);

/// Tells the operator that somebody else serves the table.
void refuseTable(QWidget* screen);

} // namespace morvel
