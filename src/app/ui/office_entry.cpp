#include "app/ui/office_entry.h"

#include "core/records/staff.h"
#include "core/services.h"
#include "widgets/dialogs/run_action.h"

namespace morvel {

bool mayEnter(const std::optional<Operator>& person, const OfficeEntry& entry, std::optional<Right> right)
{
    return (!right || holdsRight(person, *right)) && (!entry.enabled || entry.enabled());
}

void enter(const Services& services, QWidget* host, const OfficeEntry& entry, std::optional<Right> right,
           const std::function<void()>& show)
{
    runAction(host, [&] {
        // Asked again here, whatever led to the entry: the office's right too, which may be gone meanwhile.
        requireOffice(services);
        if (right)
            requireRight(services, *right);
        if (entry.enabled && !entry.enabled())
            return;
        if (!entry.guard || entry.guard(host, [host, show] { runAction(host, show); }))
            show();
    });
}

} // namespace morvel
