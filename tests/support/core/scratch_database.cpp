#include "support/core/scratch_database.h"

#include "core/cipher.h"
#include "core/db/database.h"

namespace morvel {

namespace {

constexpr const char* serverVariable = "MORVEL_TEST_ODBC";

DatabaseSource sourceOf(const QString& database)
{
    return {Engine::PostgreSql, qEnvironmentVariable(serverVariable) + ";Database=" + database, {}, {}};
}

void administer(const QString& statement)
{
    Database server;
    server.open(sourceOf("postgres"));
    server.executeOnce(statement);
}

} // namespace

ScratchDatabase::ScratchDatabase() : name("test_" + randomBytes(8).toHex())
{
    administer("CREATE DATABASE " + name);
}

ScratchDatabase::~ScratchDatabase()
{
    administer("DROP DATABASE " + name + " WITH (FORCE)");
}

bool ScratchDatabase::serverAvailable()
{
    return !qEnvironmentVariableIsEmpty(serverVariable);
}

DatabaseSource ScratchDatabase::source() const
{
    return sourceOf(name);
}

void ScratchDatabase::cutConnections() const
{
    administer("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = '" + name + "'");
}

} // namespace morvel
