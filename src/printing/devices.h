#pragma once

#include "printing/customer_display.h"
#include "printing/print_result.h"
#include "printing/printer_roles.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

namespace morvel {

class DocumentBuilder;
class Spooler;

/// A document and where it goes.
struct PrintRequest {
    std::function<void(DocumentBuilder&)> write; ///< called once for each printer, before `print` returns
    Route route = Route::Receipt;
    RoleRange roles = RoleRange::MainRoles;
    Copies copies = Copies::None;
    Drawer drawer = Drawer::StaysShut; ///< a copy never opens it
};

/// One register's receipt printers, cash drawer and customer display. Callers hand it to the Print functions in
/// documents/. The spooler must outlive it: copies that still wait are sent when it ends.
class Devices {
public:
    Devices(const Services& services, Spooler& spooler, Ports& ports);
    ~Devices();

    /// Prints the document now, and its copies one second apart while the screen goes on. The result is that of the
    /// document itself; nobody learns of a refused copy.
    PrintResult print(const PrintRequest& request);

    /// Sends finished bytes to a printer by its name.
    PrintResult WriteRawPrintJob(const QString& printer, const QByteArray& job);

    /// Opens the drawer of the receipts' printer role, without a document.
    void OpenCashDrawer();

    /// Opens a drawer that has a port of its own: the configured one, unless another is given. False when the port
    /// did not take the pulse.
    bool OpenCashDrawerPort(const QString& port = {});

    /// The receipt printers and ports that the settings screens offer.
    QStringList printers();
    QString defaultPrinter();
    QStringList availablePorts();

    CustomerDisplay& display() { return customerDisplay; }

private:
    struct WaitingCopy {
        QString printer;
        QByteArray job;
    };

    PrintResult printOriginal(const PrintRequest& request);
    void queueCopies(const PrintRequest& request);
    void sendNextCopy();
    void awaitNextCopy();

    const Services& services;
    Spooler& spooler;
    Ports& ports;
    CustomerDisplay customerDisplay;
    std::deque<WaitingCopy> waitingCopies;
    QObject timerOwner;
};

} // namespace morvel
