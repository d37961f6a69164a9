#pragma once

#include "core/audit_log.h"
#include "support/core/core_rig.h"
#include "support/widgets/ui.h"
#include "widgets/look/appearance.h"
#include "widgets/look/marks.h"

#include <memory>

namespace morvel {

/// One back-office screen on a real database. Prepare the data, then `open` it.
template <typename Screen>
class OfficeScreenRig : public CoreRig {
public:
    using CoreRig::CoreRig;

    void open()
    {
        installStyle();
        owned = std::make_unique<Screen>(services);
        screen = owned.get();
        dialogs.attachTo(screen);
        screen->open();
        showScreen(screen);
    }

    QString lastAudit() { return services.audit.actions().value(services.audit.actions().size() - 1); }
    QColor markOn(const QString& box) { return markOf(findControl(screen, box)); }

    PresetDialogs dialogs;
    std::unique_ptr<Screen> owned;
    Screen* screen = nullptr;
};

} // namespace morvel
