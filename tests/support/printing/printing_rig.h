#pragma once

#include "printing/devices.h"
#include "support/core/core_rig.h"
#include "support/printing/captured_devices.h"

namespace morvel {

/// A register with its five printers installed, whose jobs and port writes are captured.
class PrintingRig : public CoreRig {
public:
    explicit PrintingRig(Engine engine = Engine::Sqlite) : CoreRig(engine) { installPrinters(settings); }

    CapturedSpooler spooler;
    CapturedPorts ports;
    Devices devices{services, spooler, ports};
};

} // namespace morvel
