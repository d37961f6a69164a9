#pragma once

#include "printing/devices/ports.h"
#include "printing/devices/spooler.h"

#include <QSet>
#include <QStringList>

#include <vector>

namespace morvel {

class Settings;
struct Services;

/// The lines that are not blank, each with its blanks reduced to single ones.
QStringList readableLines(const QString& text);

/// The bytes of one print job, or of one write to a port.
struct CapturedJob {
    QString device; ///< the printer's name, or the port
    QByteArray bytes;

    /// As a person reads it: without commands, umlauts restored, lines ended by "\n". A cut is the line "[cut]", a
    /// barcode "[barcode 123]" and a logo "[logo 1]".
    QString text() const;

    /// The readableLines of the text: "2 x Pils".
    QStringList lines() const;

    /// It holds the default drawer pulse.
    bool opensDrawer() const;
};

/// What a replaced device has received.
class CapturedJobs {
public:
    std::vector<CapturedJob> jobs;

    /// The jobs since the last call.
    std::vector<CapturedJob> take();

    /// The newest job; an empty one when there is none.
    CapturedJob last() const;

    /// Where the jobs went, in order.
    QStringList devices() const;
};

/// Keeps the print jobs instead of printing them.
class CapturedSpooler final : public Spooler, public CapturedJobs {
public:
    /// This printer takes no job until `accept` is called.
    void refuse(const QString& printer) { refusing.insert(printer); }
    void accept(const QString& printer) { refusing.remove(printer); }

    bool submit(const QString& printer, const QByteArray& job) override;
    QStringList printers() override { return listed; }
    QString defaultPrinter() override { return listedDefault; }

    /// What the print system lists; a job still goes to any name.
    QStringList listed;
    QString listedDefault;

private:
    QSet<QString> refusing;
};

/// Keeps what is sent to the customer display and to a drawer on its own port.
class CapturedPorts final : public Ports, public CapturedJobs {
public:
    bool write(const QString& port, const QByteArray& bytes) override;
    QStringList available() override { return listed; }

    /// What the machine lists; a write still goes to any port.
    QStringList listed;
};

/// Names the five printers "Bon", "Küche", "Theke", "Küche 2" and "Küche 3". Receipts and reports go to "Bon", which
/// has the drawer, and slips to "Küche" and "Theke". There are no copies.
void installPrinters(Settings& settings);

/// A customer display on "COM2", as if it had been there when the program started.
void installDisplay(Services& services);

} // namespace morvel
