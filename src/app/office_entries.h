#pragma once

#include "app/ui/office_entry.h"

#include <vector>

namespace morvel {

class Application;

/// Every screen of the back office, in the order of its menu.
std::vector<OfficeEntry> officeEntries(Application& app);

} // namespace morvel
