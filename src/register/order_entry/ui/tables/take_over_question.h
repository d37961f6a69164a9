#pragma once

#include "core/db/value.h"

class QWidget;

namespace morvel {

struct Services;

/// Asks whether a table is to be taken from another register, and on "ja" takes it over. True when it did.
bool takeOverAfterQuestion(QWidget* screen, const Services& services, Id table);

/// Tells the operator that somebody else serves the table.
void refuseTable(QWidget* screen);

} // namespace morvel
