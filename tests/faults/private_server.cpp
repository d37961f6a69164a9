#include "faults/private_server.h"

#include "support/core/source_folder.h"

#include <stdexcept>

namespace morvel {
namespace {

constexpr int patienceMilliseconds = 240'000;

} // namespace

PrivateServer::PrivateServer()
{
    shell.setWorkingDirectory(sourceFolder());
    shell.start("bash", {"-e"});
    connection = run(". scripts/postgres.sh; start_postgres >&2; printf %s \"$MORVEL_TEST_ODBC\"");
}

PrivateServer::~PrivateServer()
{
    shell.closeWriteChannel();
    shell.waitForFinished(patienceMilliseconds);
}

DatabaseSource PrivateServer::source() const
{
    return {Engine::PostgreSql, connection + ";Database=postgres", {}, {}};
}

void PrivateServer::stop(Stop how)
{
    run(QString("postgres_control stop -m %1 >&2").arg(how == Stop::Crash ? "immediate" : "fast"));
}

void PrivateServer::start()
{
    // A restart keeps the options of the first start.
    run("postgres_control restart -l \"$postgres_folder/log\" >&2");
}

QString PrivateServer::run(const QString& command)
{
    shell.write((command + "; echo\n").toUtf8());
    while (!shell.canReadLine()) {
        if (!shell.waitForReadyRead(patienceMilliseconds))
            throw std::runtime_error((command + " failed:\n" + shell.readAllStandardError()).toStdString());
    }
    return shell.readLine().trimmed();
}

} // namespace morvel
