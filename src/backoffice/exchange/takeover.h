#pragma once

#include "core/failure.h"

#include <QString>
#include <QStringList>

namespace morvel {

class Database;
class OldDatabase;
struct Services;

/// Which previous release the old database comes from; the second also brings the floor plan's levels and tables.
enum class TakeoverVariant { Release34 = 1, Release35 = 2 };

/// The takeover script and what the user must be told about it.
struct TakeoverScript {
    QStringList statements;
    QStringList withoutPassword; ///< operators whose old password another one shared, taken over without one
};

/// Builds the statements that rebuild this database's master data from the old one's. Throws a Failure naming a
/// table or column that the variant reads and the old file lacks.
TakeoverScript BuildTakeoverScript(const Services& services, OldDatabase& old, TakeoverVariant variant);

/// Throws while the database holds an order, bill, voucher or closing: a takeover renumbers staff and re-makes the
/// categories and customers that these refer to.
void requireUntradedDatabase(Database& db);

/// How far a takeover got before it failed; the user is told differently for each. Nothing was changed in either.
enum class TakeoverStage {
    Checks,  ///< this database may not take a file over
    Opening, ///< the old file does not open as a database
    Reading, ///< a table or column is missing or unreadable, so no script was written
    Running, ///< the script failed and stays for inspection
};

class TakeoverFailure : public Failure {
public:
    TakeoverFailure(const QString& message, TakeoverStage stage) : Failure(message), stage(stage) {}
    TakeoverStage stage;
};

/// The whole takeover: checks, backs the database up, writes the script `data/importDB.ini` (readable by its owner
/// only, as it holds password hashes), runs it as one transaction and deletes it. After a failure the database is
/// as it was and the script stays; a TakeoverFailure says how far it got. Returns the script's operators without a
/// password.
QStringList takeOverOldDatabase(const Services& services, const QString& oldPath, TakeoverVariant variant);

} // namespace morvel
