#pragma once

#include "core/audit_log.h"
#include "support/core/core_rig.h"
#include "support/widgets/ui.h"
#include "widgets/look/appearance.h"
#include "widgets/look/marks.h"
#include "widgets/office/screen_stack.h"

#include <memory>

namespace morvel {

/// One back-office screen on a real database, in a screen stack of its own so that it can open others on top. Prepare
/// the data, then `open` it.
template <typename Screen>
class OfficeScreenRig : public CoreRig {
public:
    using CoreRig::CoreRig;

    void open()
    {
        installStyle();
        stack = std::make_unique<ScreenStack>();
        dialogs.attachTo(stack.get());
        showScreen(stack.get());
        screen = new Screen(services);
        stack->push(screen);
    }

    QString lastAudit() { return services.audit.actions().value(services.audit.actions().size() - 1); }
    QColor markOn(const QString& box) { return markOf(findControl(screen, box)); }

    PresetDialogs dialogs;
    std::unique_ptr<ScreenStack> stack;
    Screen* screen = nullptr;
};

} // namespace morvel
