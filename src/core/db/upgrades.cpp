#include "core/db/upgrades.h"

#include "core/db/config_table.h"
#include "core/db/database.h"
#include "core/db/dialect.h"
#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/services.h"
#include "core/version.h"

#include <QRegularExpression>
#include <QVersionNumber>

#include <map>

namespace morvel {

namespace {

constexpr int minorPart = 2;
constexpr int revisionPart = 3;

using Upgrades = std::map<QVersionNumber, QStringList>;

Upgrades readUpgrades(const QString& script, const QString& name)
{
    static const QRegularExpression taggedStatement(R"(^(\d+\.\d+\.\d+)\s*\|\s*(.+)$)");
    Upgrades upgrades;
    const QStringList lines = script.split(u'\n');
    for (qsizetype position = 0; position < lines.size(); ++position) {
        const QString line = lines[position].trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const QRegularExpressionMatch match = taggedStatement.match(line);
        if (!match.hasMatch())
            throw Failure(QString("Zeile %1 der Datei \"%2\" ist fehlerhaft.").arg(position + 1).arg(name));
        upgrades[QVersionNumber::fromString(match.captured(1))] << match.captured(2);
    }
    return upgrades;
}

/// Declares the server's functions, statistics and the room its tables keep on a page as this program makes them for
/// a new database. The room holds for the pages written from then on.
void declareServerObjects(Database& db)
{
    for (const QStringList& statements : {db.dialect().creationStatements(), db.dialect().statisticsStatements()})
        for (const QString& statement : statements)
            db.executeOnce(statement);
    for (const Table& table : mainTables())
        if (const QString storage = db.dialect().storageParameters(table); !storage.isEmpty())
            db.executeOnce(QString("ALTER TABLE %1 SET (%2)").arg(table.name, storage));
}

/// Does nothing where the database had the version already. The last version declares the server's objects anew in
/// its own transaction, so that should that fail, the database stays below it and the next start tries again.
void upgradeTo(const Services& services, const QVersionNumber& version, const QStringList& statements, bool last)
{
    Database& db = services.db;
    Transaction transaction(db);
    if (version <= QVersionNumber::fromString(GetDBVersion(db))) // read in here: another register may be first
        return;
    for (const QString& statement : statements)
        db.executeOnce(statement);
    if (last)
        declareServerObjects(db);
    setConfigValue(db, config_row::version, version.toString());
    WriteAuswertung(services, "Datenbank aktualisiert auf Version " + version.toString());
    transaction.commit();
}

} // namespace

QString GetDBVersion(Database& db)
{
    return configValue(db, config_row::version);
}

int GetVersionPart(const QString& version, int part)
{
    return part >= 1 && part <= revisionPart ? version.section(u'.', part - 1, part - 1).toInt() : 0;
}

void refuseNewerSchema(Database& db)
{
    const QString version = GetDBVersion(db);
    if (QVersionNumber::fromString(version) > QVersionNumber::fromString(programVersion))
        throw DatabaseFailure(QString("Die Datenbank stammt von der neueren Programmversion %1; dieses Programm ist "
                                      "Version %2. Bitte installieren Sie die Version %1 oder eine neuere.")
                                  .arg(version, programVersion));
}

void CheckDBUpgrade(const Services& services)
{
    const QString version = GetDBVersion(services.db);
    const bool earlierRevision = GetVersionPart(version, minorPart) == GetVersionPart(programVersion, minorPart) &&
                                 GetVersionPart(version, revisionPart) < GetVersionPart(programVersion, revisionPart);
    if (version.isEmpty() || earlierRevision)
        ApplyDBUpgrades(services);
}

void ApplyDBUpgrades(const Services& services)
{
    ApplyDBUpgrades(services, decodeText(readFile(":/update.ini")));
}

void ApplyDBUpgrades(const Services& services, const QString& script)
{
    const auto upgrades = readUpgrades(script, "update.ini");
    for (const auto& [version, statements] : upgrades) {
        try {
            upgradeTo(services, version, statements, version == upgrades.rbegin()->first);
        } catch (const DatabaseFailure& failure) {
            throw DatabaseFailure("Die Datenbank konnte nicht auf Version " + version.toString() +
                                  " aktualisiert werden.\n" + failure.message());
        }
    }
}

} // namespace morvel
