#pragma once

#include "printing/devices/ports.h"

#include <map>

namespace morvel {

/// The device file of "COM1" or "LPT1:", or of a port given by its full path; "" for any other text.
QString devicePathOf(const QString& port);

/// Writes to this machine's character devices, at the line speed that the system has set. It never creates a file.
class SystemPorts final : public Ports {
public:
    /// The folder of the device files, which tests replace.
    explicit SystemPorts(QString deviceRoot = "/dev");
    SystemPorts(const SystemPorts&) = delete;
    SystemPorts& operator=(const SystemPorts&) = delete;
    ~SystemPorts() override;

    bool write(const QString& port, const QByteArray& bytes) override;

    /// Printer ports, USB adapters, modems, and the built-in serial lines whose chip answers; each kind by number.
    QStringList available() override;

private:
    void holdOpen(const QString& path, int descriptor);

    /// The last close of a serial line waits until every byte has left, so each keeps its latest descriptor open.
    std::map<QString, int> heldLines;
    QString deviceRoot;
};

} // namespace morvel
