#include "app/database_choice.h"

#include "core/db/config_table.h"
#include "core/db/connection.h"
#include "core/db/source_keys.h"
#include "core/db/upgrades.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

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

/// The name of a source is shown and stored in clear; only the password's own box is enciphered. The driver reads
/// one from the name's own keys, and the connection's library one from those it is handed in `pqopt`.
void refusePasswordInName(const DatabaseSource& source)
{
    if (source.engine != Engine::PostgreSql)
        return;
    static const QRegularExpression libraryPassword(R"((^|\s)password\s*=)", QRegularExpression::CaseInsensitiveOption);
    if (!sourceKeys(source.name))
        throw Failure("In der Datenquelle fehlt zu einer \"{\" die schließende \"}\".");
    if (sourceValue(source.name, "pwd") || sourceValue(source.name, "password") ||
        sourceValue(source.name, "pqopt").value_or(QString()).contains(libraryPassword))
        throw Failure("Bitte tragen Sie das Passwort in das Feld \"Passwort\" ein, nicht in die Datenquelle.");
}

} // namespace

DatabaseSource withStoredPassword(const Services& services, DatabaseSource entered)
{
    if (entered.engine != Engine::PostgreSql || !entered.password.isEmpty() || !usesOdbc(services.settings))
        return entered;
    const Settings& settings = services.settings;
    if (settings.GetINIValue(setting::DBPassword).isEmpty())
        return entered;
    // Any key may lead elsewhere or drop the protection of the line: a host, an address in pqopt, sslmode.
    if (!isSameSource(entered.name, settings.GetINIValue(setting::DBSource)) ||
        entered.user != settings.GetINIValue(setting::DBUser))
        throw MissingPassword("Die Datenquelle oder der Benutzer wurde geändert. Bitte geben Sie das Passwort ein.");
    try {
        entered.password = configuredSource(services).password;
    } catch (const Failure&) {
        throw MissingPassword(
            "Das gespeicherte Passwort gehört zu einer anderen Installation. Bitte geben Sie es ein.");
    }
    return entered;
}

void requireDatabaseSettings(const Services& services)
{
    const Session& session = services.session;
    if (session.strPersonalID.isEmpty())
        return;
    // A trainee must not be able to turn the real register to another database.
    if (session.blnTrainingMode)
        throw Failure("Im Trainingsmodus lassen sich die Datenbank-Einstellungen nicht ändern.");
    requireOffice(services);
    requireRight(services, Right::Settings);
}

void openForWork(const Services& services)
{
    OpenDatabase(services);
    try {
        checkDatabaseIdentity(services);
        CheckDBUpgrade(services);
        hashPasswordsInClear(services);
        rememberAdministrator(services);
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
