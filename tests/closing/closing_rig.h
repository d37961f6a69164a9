#pragma once

#include "printing/devices.h"
#include "support/fiscal/till_rig.h"
#include "support/printing/captured_devices.h"
#include "support/widgets/ui.h"

namespace morvel {

/// A till with captured printers, and an empty window for a closing screen.
class ClosingRig : public TillRig {
public:
    explicit ClosingRig(Engine engine = Engine::Sqlite) : TillRig(engine)
    {
        installPrinters(settings);
        dialogs.attachTo(&window);
    }

    CapturedSpooler spooler;
    CapturedPorts ports;
    Devices devices{services, spooler, ports};
    PresetDialogs dialogs;
    QWidget window;
};

} // namespace morvel
