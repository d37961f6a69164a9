#pragma once

#include "core/records/categories.h"

#include <QString>

namespace morvel {

/// The slot that a group opens with.
Id firstSlotOf(PrinterGroup group);

/// The name in lists and questions; a row of dots for a free slot.
QString slotCaption(const Category& category);

/// Adds a slot after all others of the group and gives its ID.
Id createCategory(const Services& services, PrinterGroup group, const QString& name, StoredColor color);

/// Names and colours a slot, which keeps its group and place.
void changeCategory(const Services& services, Id id, const QString& name, StoredColor color);

/// Deletes a category's articles and frees its slot.
void deleteCategory(const Services& services, Id id);

} // namespace morvel
