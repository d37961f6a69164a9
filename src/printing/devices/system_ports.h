#pragma once

#include "printing/devices/ports.h"

#include <map>

namespace morvel {

/// The device file of "COM1" or "LPT1:", or of a port given by its full path; "" for any other text.
QString devicePathOf(const QString& port);

/// Writes to this machine's character devices, at the line speed that the system has set. It never creates a file.
class SystemPorts final : public Ports {
public:
    SystemPorts() = default;
    SystemPorts(const SystemPorts&) = delete;
    SystemPorts& operator=(const SystemPorts&) = delete;
    ~SystemPorts() override;

    bool write(const QString& port, const QByteArray& bytes) override;

private:
    void holdOpen(const QString& path, int descriptor);

    /// The last close of a serial line waits until every byte has left, so each keeps its latest descriptor open.
    std::map<QString, int> heldLines;
};

} // namespace morvel
