#include "core/db/upgrades.h"

#include "core/db/config_table.h"
#include "core/db/database_source.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/services.h"
#include "core/version.h"

#include <QRegularExpression>
#include <QVersionNumber>

#include <map>
#include <optional>
#include <vector>

namespace morvel {

namespace {

constexpr int minorPart = 2;
constexpr int revisionPart = 3;

/// Each version's statements, each with the one engine it is for, or none for both.
using Upgrades = std::map<QVersionNumber, std::vector<std::pair<std::optional<Engine>, QString>>>;

Upgrades readUpgrades(const QString& script, const QString& name)
{
    static const QRegularExpression taggedStatement(R"(^(\d+\.\d+\.\d+)\s*\|\s*(?:(sqlite|postgres)\s*\|\s*)?(.+)$)");
    Upgrades upgrades;
    const QStringList lines = script.split(u'\n');
    for (qsizetype position = 0; position < lines.size(); ++position) {
        const QString line = lines[position].trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const QRegularExpressionMatch match = taggedStatement.match(line);
        if (!match.hasMatch())
            throw Failure(QString("Zeile %1 der Datei \"%2\" ist fehlerhaft.").arg(position + 1).arg(name));
        std::optional<Engine> engine;
        if (match.hasCaptured(2))
            engine = match.captured(2) == u"sqlite" ? Engine::Sqlite : Engine::PostgreSql;
        upgrades[QVersionNumber::fromString(match.captured(1))].emplace_back(engine, match.captured(3));
    }
    return upgrades;
}

void upgradeTo(const Services& services, const QVersionNumber& version,
               const std::vector<std::pair<std::optional<Engine>, QString>>& statements)
{
    Database& db = services.db;
    Transaction transaction(db);
    if (version <= QVersionNumber::fromString(GetDBVersion(db))) // read in here: another register may be first
        return;
    for (const auto& [engine, statement] : statements)
        if (!engine || engine == db.source().engine)
            db.executeOnce(statement);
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
    for (const auto& [version, statements] : readUpgrades(script, "update.ini")) {
        try {
            upgradeTo(services, version, statements);
        } catch (const DatabaseFailure& failure) {
            throw DatabaseFailure("Die Datenbank konnte nicht auf Version " + version.toString() +
                                  " aktualisiert werden.\n" + failure.message());
        }
    }
}

} // namespace morvel
