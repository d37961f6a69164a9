#include "core/db/training.h"

#include "core/db/connection.h"
#include "core/db/table_copy.h"
#include "core/db/upgrades.h"
#include "core/failure.h"
#include "core/services.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace morvel {

namespace {

/// Whether the file is there and has the main database's schema.
bool openAtVersion(Database& training, const DatabaseSource& source, const QString& version)
{
    try {
        openMainDatabase(training, source);
        return GetDBVersion(training) == version;
    } catch (const DatabaseFailure&) {
        return false;
    }
}

/// Nothing in it is worth an upgrade or a repair.
void createAnew(Database& training, const DatabaseSource& source)
{
    training.close();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(source.name + suffix);
    openMainDatabase(training, source, IfMissing::Create);
}

void refreshMasterData(const Services& services)
{
    const DatabaseSource source = trainingSource(services);
    if (QFileInfo::exists(source.name) && QFileInfo(services.db.source().name) == QFileInfo(source.name))
        throw Failure("Die Trainingsdatenbank darf nicht die Hauptdatenbank sein.");

    Database training;
    if (!openAtVersion(training, source, GetDBVersion(services.db)))
        createAnew(training, source);
    copyTables(services.db.source(), training, masterTables());
}

} // namespace

DatabaseSource trainingSource(const Services& services)
{
    return DatabaseSource::file(services.folder.path("data/db_training.mdb"));
}

void beginTraining(const Services& services)
{
    services.session.blnTrainingMode = false;
    OpenDatabase(services);
    refreshMasterData(services);
    services.db.open(trainingSource(services));
    services.session.blnTrainingMode = true;
}

void endTraining(const Services& services)
{
    if (!std::exchange(services.session.blnTrainingMode, false))
        return;
    services.db.close();
    OpenDatabase(services);
}

} // namespace morvel
