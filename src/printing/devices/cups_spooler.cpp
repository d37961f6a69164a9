#include "printing/devices/cups_spooler.h"

#include <cups/cups.h>

#include <memory>

namespace morvel {

namespace {

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

constexpr const char* jobName = "Kelvora Morvel";
constexpr double secondsBetweenDeadlineChecks = 0.1;

int keepWaiting(http_t*, void* deadline)
{
    return !static_cast<const QDeadlineTimer*>(deadline)->hasExpired();
}

/// Left to itself, the library would ask for a password on the terminal and wait there.
const char* noPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

Connection connectTo(const CupsSpooler::Server& server, QDeadlineTimer& deadline)
{
    Connection connection(httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                       static_cast<int>(deadline.remainingTime()), nullptr),
                          &httpClose);
    if (connection)
        httpSetTimeout(connection.get(), secondsBetweenDeadlineChecks, keepWaiting, &deadline);
    return connection;
}

bool sendDocument(http_t* http, const char* queue, int jobId, const QByteArray& bytes)
{
    return cupsStartDocument(http, queue, jobId, jobName, CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE &&
           cupsWriteRequestData(http, bytes.constData(), bytes.size()) == HTTP_STATUS_CONTINUE &&
           cupsFinishDocument(http, queue) <= IPP_STATUS_OK_CONFLICTING;
}

/// The bytes follow only once the server has answered. A server that was merely stalled thus finds an empty job
/// later, not a slip that the waiter has meanwhile sent again.
bool sendJob(http_t* http, const QByteArray& queue, const QByteArray& bytes)
{
    const int jobId = cupsCreateJob(http, queue.constData(), jobName, 0, nullptr);
    return jobId > 0 && sendDocument(http, queue.constData(), jobId, bytes);
}

} // namespace

CupsSpooler::Server CupsSpooler::systemServer()
{
    return {cupsServer(), ippPort()};
}

CupsSpooler::CupsSpooler(Server server) : server(std::move(server)) {}

bool CupsSpooler::submit(const QString& printer, const QByteArray& job)
{
    if (!givenUp.hasExpired())
        return false;

    cupsSetPasswordCB2(noPassword, nullptr);
    QDeadlineTimer deadline(server.patience);
    const Connection connection = connectTo(server, deadline);
    const bool taken = connection && sendJob(connection.get(), printer.toUtf8(), job);
    if (!taken && deadline.hasExpired())
        givenUp.setRemainingTime(server.patience);
    return taken;
}

} // namespace morvel
