#include "printing/devices/cups_spooler.h"

#include <cups/cups.h>

#include <QStringList>

#include <memory>

namespace morvel {

namespace {

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;
using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

constexpr const char* jobName = "AAAAAA";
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

/// The new job's number, or 0. The library's own call would first search the network for an unknown name and ask for
/// the queue's abilities, with pauses that no deadline covers.
int createJob(http_t* http, const QByteArray& queue)
{
    const QByteArray resource = "/printers/" + queue.toPercentEncoding();
    const QByteArray uri = "ipp://localhost" + resource;
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName);

    const Response response(cupsDoRequest(http, request, resource.constData()), &ippDelete); // frees the request
    return ippGetInteger(ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER), 0);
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
    const int jobId = createJob(http, queue);
    return jobId > 0 && sendDocument(http, queue.constData(), jobId, bytes);
}

/// The names of the queues that the answer lists, in its order.
QStringList namesIn(ipp_t* response)
{
    QStringList names;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute; attribute = ippNextAttribute(response))
        if (ippGetGroupTag(attribute) == IPP_TAG_PRINTER && ippGetName(attribute) &&
            qstrcmp(ippGetName(attribute), "printer-name") == 0)
            names.append(QString::fromUtf8(ippGetString(attribute, 0, nullptr)));
    return names;
}

Response ask(http_t* http, ipp_op_t operation)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return Response(cupsDoRequest(http, request, "/"), &ippDelete); // frees the request
}

} // namespace

CupsSpooler::Server CupsSpooler::systemServer()
{
    return {cupsServer(), ippPort()};
}

CupsSpooler::CupsSpooler(Server server) : server(std::move(server)) {}

bool CupsSpooler::submit(const QString& printer, const QByteArray& job)
{
    return withServer([&](http_t* http) { return sendJob(http, printer.toUtf8(), job); });
}

QStringList CupsSpooler::printers()
{
    QStringList names;
    withServer([&](http_t* http) {
        const Response response = ask(http, IPP_OP_CUPS_GET_PRINTERS);
        names = namesIn(response.get());
        return response != nullptr;
    });
    return names;
}

QString CupsSpooler::defaultPrinter()
{
    QString name;
    withServer([&](http_t* http) {
        const Response response = ask(http, IPP_OP_CUPS_GET_DEFAULT);
        name = namesIn(response.get()).value(0);
        return response != nullptr;
    });
    return name;
}

bool CupsSpooler::withServer(const std::function<bool(http_t*)>& exchange)
{
    if (!givenUp.hasExpired())
        return false;

    cupsSetPasswordCB2(noPassword, nullptr);
    QDeadlineTimer deadline(server.patience);
    const Connection connection = connectTo(server, deadline);
    const bool answered = connection && exchange(connection.get());
    if (!answered && deadline.hasExpired())
        givenUp.setRemainingTime(server.patience);
    return answered;
}

} // namespace morvel
