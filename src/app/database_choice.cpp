#include "app/database_choice.h"

#include "core/db/config_table.h"
#include "core/db/connection.h"
#include "core/db/upgrades.h"
#include "core/failure.h"
#include "core/services.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace morvel {
namespace {

/// A file's path is typed and stored relative to the program folder, so that the folder can move.
DatabaseSource located(const Services& services, DatabaseSource source)
{
    if (source.engine == Engine::Sqlite)
        source.name = services.folder.path(source.name);
    return source;
}

/// The name of a source is shown and stored in clear; only the password's own box is enciphered.
void refusePasswordInName(const DatabaseSource& source)
{
    static const QRegularExpression password(R"((^|;)\s*(pwd|password)\s*=)",
                                             QRegularExpression::CaseInsensitiveOption);
    if (source.engine == Engine::PostgreSql && source.name.contains(password))
        throw Failure("Bitte tragen Sie das Passwort in das Feld \"Passwort\" ein, nicht in die Datenquelle.");
}

} // namespace

void openForWork(const Services& services)
{
    OpenDatabase(services);
    try {
        checkDatabaseIdentity(services);
        CheckDBUpgrade(services);
    } catch (...) {
        services.db.close();
        throw;
    }
}

bool isMissingFile(const Services& services, const DatabaseSource& source)
{
    return source.engine == Engine::Sqlite && !QFileInfo::exists(located(services, source).name);
}

void testSource(const Services& services, const DatabaseSource& source)
{
    Database trial;
    trial.open(located(services, source));
    if (!trial.tableNames().isEmpty())
        requireRegisterDatabase(trial);
}

void switchToSource(const Services& services, const DatabaseSource& source, IfMissing ifMissing)
{
    refusePasswordInName(source);
    // Stays open meanwhile: a file that nobody holds needs new side files, for which a full disk has no room.
    Database trial;
    openMainDatabase(trial, located(services, source), ifMissing);

    storeSource(services, source);
    OpenDatabase(services);
    adoptDatabase(services);
    WriteAuswertung(services, "Datenbank-Einstellungen gespeichert");
}

} // namespace morvel
