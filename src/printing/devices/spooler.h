#pragma once

#include <QByteArray>
#include <QString>

namespace morvel {

/// Takes finished documents for the receipt printers.
class Spooler {
public:
    virtual ~Spooler() = default;

    /// Hands the bytes over unchanged as one job. False when the job was not taken; it never throws.
    virtual bool submit(const QString& printer, const QByteArray& job) = 0;
};

} // namespace morvel
