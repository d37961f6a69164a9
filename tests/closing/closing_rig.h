#pragma once

#include "support/register/register_rig.h"
#include "support/widgets/ui.h"

#include <QBoxLayout>

namespace morvel {

/// A register with an empty window for one closing screen.
class ClosingRig : public RegisterRig {
public:
    explicit ClosingRig(Engine engine = Engine::Sqlite) : RegisterRig(engine) { dialogs.attachTo(&window); }

    /// Lets a child of the window fill it.
    void show(QWidget* screen)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        layout->addWidget(screen);
        screen->show();
        showScreen(&window);
    }

    QWidget window;
};

} // namespace morvel
