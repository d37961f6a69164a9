#include "support/core/core_rig.h"

#include "core/db/connection.h"
#include "core/setting_keys.h"
#include "support/core/sample.h"

namespace morvel {

namespace {

constexpr int administrator = 2;

} // namespace

CoreRig::CoreRig(Engine engine)
{
    if (engine == Engine::PostgreSql) {
        server = std::make_unique<ScratchDatabase>();
        storeSource(services, server->source());
    }
    OpenDatabase(services);
    actAs(administrator);
}

CoreRig::CoreRig(const CoreRig& first, int registerNumber)
{
    session.strKassenID = QString::number(registerNumber);
    settings.SetINIValues({{setting::KassenID, session.strKassenID}, {setting::DBNetzwerk, "1"}});
    storeSource(services, first.db.source());
    OpenDatabase(services);
    actAs(administrator);
}

CoreRig::CoreRig(const std::function<void(const QString& home)>& fill)
    : workplace((fill(home.path()), home.path()), clock)
{
    OpenDatabase(services);
    actAs(administrator);
}

void CoreRig::actAs(int personalId)
{
    session.strPersonalID = session.strKassenID + u'8' + QString::number(personalId);
}

void CoreRig::loadSample()
{
    morvel::loadSample(services);
}

std::vector<Engine> availableEngines()
{
    if (ScratchDatabase::serverAvailable())
        return {Engine::Sqlite, Engine::PostgreSql};
    return {Engine::Sqlite};
}

std::string engineName(const testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Sqlite ? "Sqlite" : "PostgreSql";
}

} // namespace morvel
