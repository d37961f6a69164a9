#pragma once

#include "core/setting_key.h"

#include <QString>

#include <span>

// tbl_config: the few settings that belong to the database, not to one register.

namespace morvel {

class Database;
struct Services;

namespace config_row {
inline constexpr const char* version = "version";
inline constexpr const char* identity = "DBIdentity"; ///< drawn at random when the database is made
inline constexpr const char* vouchers = "GS";
inline constexpr const char* taxonomy = "TAXONOMIE_VERSION";
} // namespace config_row

/// The row that names the installation (`installationId`) holding a register number.
QByteArray registerNumberRow(const QString& number);

/// "" when the row is missing.
QString configValue(Database& db, const char* row);

/// Adds the row when it is missing.
void setConfigValue(Database& db, const char* row, const QString& value);

/// A setting that order terminals read from the database.
struct MirroredSetting {
    const char* row;
    SettingKey key;
};
std::span<const MirroredSetting> mirroredSettings();

/// Writes this register's values of the mirrored settings into the database.
void CopySettingsToConfigTable(const Services& services);

/// The DSFinV-K version that the database follows.
QString GetTaxonomieVersion(Database& db);

/// The start-up check. Throws when the open database is another than this installation's, unless it is marked as
/// shared. An installation that has none yet adopts it.
void checkDatabaseIdentity(const Services& services);

/// Makes the open database this installation's own; for a source that was chosen on purpose.
void adoptDatabase(const Services& services);

} // namespace morvel
