#include "core/db/config_table.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

QByteArray registerNumberRow(const QString& number)
{
    return ("Kassennummer " + number).toUtf8();
}

QString configValue(Database& db, const char* row)
{
    return db.value("SELECT Value FROM tbl_config WHERE Setting = ?", {row}).text();
}

void setConfigValue(Database& db, const char* row, const QString& value)
{
    db.execute("INSERT INTO tbl_config (Setting, Value) VALUES (?, ?) "
               "ON CONFLICT (Setting) DO UPDATE SET Value = excluded.Value",
               {row, value});
}

std::span<const MirroredSetting> mirroredSettings()
{
    static constexpr MirroredSetting all[] = {
        {"TischFunktion", setting::TischFunktion}, {"GangView", setting::GangVisible},
        {"SitzView", setting::SitzVisible},        {"KassenID", setting::KassenID},
        {"TischMenge", setting::TischMenge},
    };
    return all;
}

void CopySettingsToConfigTable(const Services& services)
{
    Transaction transaction(services.db);
    for (const MirroredSetting& mirrored : mirroredSettings())
        setConfigValue(services.db, mirrored.row, services.settings.GetINIValue(mirrored.key));
    transaction.commit();
}

QString GetTaxonomieVersion(Database& db)
{
    const QString stored = configValue(db, config_row::taxonomy);
    return stored.isEmpty() ? setting::TAXONOMIE_VERSION.initial : stored;
}

void checkDatabaseIdentity(const Services& services)
{
    if (services.settings.number(setting::DBNetzwerk) != 0)
        return;
    const QString expected = services.settings.GetINIValue(setting::DBIdentity);
    if (expected.isEmpty())
        return adoptDatabase(services);
    if (expected != configValue(services.db, config_row::identity))
        throw DatabaseFailure("Die Datenbank gehört nicht zu dieser Kasse.\n"
                              "Bitte prüfen Sie die Datenbankeinstellungen.");
}

void adoptDatabase(const Services& services)
{
    services.settings.SetINIValue(setting::DBIdentity, configValue(services.db, config_row::identity));
}

} // namespace morvel
