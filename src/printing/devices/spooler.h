#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morvel {

/// Takes finished documents for the receipt printers.
class Spooler {
public:
    virtual ~Spooler() = default;

    /// Hands the bytes over unchanged as one job. False when the job was not taken; it never throws.
    virtual bool submit(const QString& printer, const QByteArray& job) = 0;

    /// The names that `submit` takes, in the order that the print system gives them; empty when it cannot be asked.
    virtual QStringList printers() { return {}; }

    /// The printer that the system offers first; "" when it names none.
    virtual QString defaultPrinter() { return {}; }
};

} // namespace morvel
