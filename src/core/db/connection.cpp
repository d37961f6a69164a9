#include "core/db/connection.h"

#include "core/db/default_rows.h"
#include "core/db/dialect.h"
#include "core/db/training.h"
#include "core/db/transaction.h"
#include "core/db/upgrades.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

namespace {

constexpr const char* odbcConnection = "ODBC";

void createIfEmpty(Database& db)
{
    Transaction transaction(db); // another register may be doing the same
    if (!db.tableNames().isEmpty())
        return;
    for (const QString& statement : db.dialect().creationStatements())
        db.executeOnce(statement);
    createTables(db, mainTables());
    for (const QString& statement : db.dialect().statisticsStatements())
        db.executeOnce(statement);
    insertDefaultRows(db);
    continueKeys(db, mainTables());
    transaction.commit();
}

} // namespace

bool usesOdbc(const Settings& settings)
{
    return settings.GetINIValue(setting::DBConn) == odbcConnection;
}

DatabaseSource configuredSource(const Services& services)
{
    const Settings& settings = services.settings;
    if (!usesOdbc(settings))
        return DatabaseSource::file(services.folder.path(settings.GetINIValue(setting::DBPath)));
    return {Engine::PostgreSql, settings.GetINIValue(setting::DBSource), settings.GetINIValue(setting::DBUser),
            services.cipher.CryptString(settings.GetINIValue(setting::DBPassword), CipherKey::Secret,
                                        CipherDirection::Decipher)};
}

void storeSource(const Services& services, const DatabaseSource& source)
{
    if (source.engine == Engine::Sqlite)
        return services.settings.SetINIValues({{setting::DBConn, ""}, {setting::DBPath, source.name}});
    services.settings.SetINIValues(
        {{setting::DBConn, odbcConnection},
         {setting::DBSource, source.name},
         {setting::DBUser, source.user},
         {setting::DBPassword,
          services.cipher.CryptString(source.password, CipherKey::Secret, CipherDirection::Encipher)}});
}

void requireRegisterDatabase(Database& db)
{
    if (!db.tableNames().contains("tbl_config"))
        throw DatabaseFailure("Die Datenbank ist keine Kassendatenbank.");
}

void openMainDatabase(Database& db, const DatabaseSource& source, IfMissing ifMissing)
{
    db.open(source, ifMissing);
    try {
        if (db.tableNames().isEmpty())
            createIfEmpty(db);
        requireRegisterDatabase(db);
        refuseNewerSchema(db);
    } catch (...) {
        db.close();
        throw;
    }
}

void OpenDatabase(const Services& services)
{
    openMainDatabase(services.db,
                     services.session.blnTrainingMode ? trainingSource(services) : configuredSource(services));
}

} // namespace morvel
