#include "app/office_entries.h"

#include "app/application.h"
#include "widgets/office/office_screen.h"

namespace morvel {
namespace {

/// Makes a `Screen(needs..., parent)` each time its entry is chosen; `needs` must outlive the office.
template <typename Screen, typename... Needs>
auto opens(Needs&... needs)
{
    return [&needs...](QWidget* parent) -> OfficeScreen* { return new Screen(needs..., parent); };
}

} // namespace

// One line per screen: menu, entry's name, caption, number, opens<Screen>(app.services()).
std::vector<OfficeEntry> officeEntries([[maybe_unused]] Application& app)
{
    return {};
}

} // namespace morvel
