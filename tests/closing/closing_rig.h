#pragma once

#include "closing/closing_run.h"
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

    /// One closing a day, from the rig's first day on.
    void closeDays(const std::vector<double>& takings)
    {
        for (const double amount : takings) {
            bookBill({articleLine("Bankett", 1, amount)});
            RunZAbschlag(services, ClosingPlace::Register);
            clock.advance(std::chrono::hours(24));
        }
    }

    QWidget window;
};

} // namespace morvel
