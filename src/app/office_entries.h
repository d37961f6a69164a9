#pragma once

#include "app/ui/office_entry.h"

#include <vector>

namespace morvel {

class Application;

/// Every screen of the back office, in the order of its menu.
std::vector<OfficeEntry> officeEntries(Application& app);

/// The panels of the register office, in the order of its keys; each entry's name and caption are its key's.
std::vector<OfficeEntry> registerOfficeEntries(Application& app);

} // namespace morvel
