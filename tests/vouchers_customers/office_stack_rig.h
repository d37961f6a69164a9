#pragma once

#include "printing/ui/page_printer.h"
#include "support/register/register_rig.h"
#include "support/widgets/ui.h"
#include "widgets/look/marks.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/screen_stack.h"

#include <QBoxLayout>

namespace morvel {

/// The sample restaurant with an office window's stack of screens, for a screen and those it opens on itself.
class OfficeStackRig : public RegisterRig {
public:
    explicit OfficeStackRig(Engine engine = Engine::Sqlite) : RegisterRig(engine)
    {
        loadSample();
        dialogs.attachTo(&window);
        (new QVBoxLayout(&window))->addWidget(pages);
    }

    void open(OfficeScreen* screen)
    {
        showScreen(&window);
        pages->push(screen);
        settle();
    }

    QColor markOn(const QString& box) { return markOf(findControl(&window, box)); }

    QWidget window;
    ScreenStack* pages = new ScreenStack;
    PagePrinter pagePrinter;
};

} // namespace morvel
