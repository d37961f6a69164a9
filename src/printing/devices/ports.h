#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morvel {

/// The serial and parallel ports, on which a customer display or a cash drawer may hang.
class Ports {
public:
    virtual ~Ports() = default;

    /// Sends the bytes without waiting for the device. False when they were not all sent; it never throws.
    virtual bool write(const QString& port, const QByteArray& bytes) = 0;

    /// The ports that exist, as `write` takes them: the parallel ones first, then the serial ones.
    virtual QStringList available() { return {}; }
};

} // namespace morvel
