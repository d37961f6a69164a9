#pragma once

#include "printing/devices/spooler.h"

#include <QDeadlineTimer>

#include <chrono>
#include <functional>

typedef struct _http_s http_t;

namespace morvel {

/// Raw jobs for the queues of a CUPS server. The screen waits for the answer, so a silent server is given up on.
class CupsSpooler final : public Spooler {
public:
    /// Where the server listens, and how long it may take over a job.
    struct Server {
        QByteArray host; ///< a name, an address or the path of a socket
        int port = 0;
        std::chrono::milliseconds patience{3000};
    };

    /// The server that this machine is set up to use.
    static Server systemServer();

    explicit CupsSpooler(Server server);

    bool submit(const QString& printer, const QByteArray& job) override;
    QStringList printers() override;
    QString defaultPrinter() override;

private:
    /// Runs the exchange on a fresh connection within the server's patience; false when the server is not reached.
    bool withServer(const std::function<bool(http_t*)>& exchange);

    Server server;

    /// Runs after the server was given up on, so that an action with several documents waits only once.
    QDeadlineTimer givenUp;
};

} // namespace morvel
