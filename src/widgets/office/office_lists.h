#pragma once

#include "widgets/lists/touch_list.h"

namespace morvel {

/// Readies a list for bulk operations: its headings sort it, every row has a check box, and a tap anywhere on a row
/// selects and ticks it. A tap on the box itself still takes the tick off.
void makeTickList(TouchList* list);

/// Shows the text on the list for as long as it has no rows.
void showWhileEmpty(TouchList* list, const QString& text);

} // namespace morvel
