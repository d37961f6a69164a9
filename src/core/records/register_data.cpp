#include "core/records/register_data.h"

#include "core/db/database.h"
#include "core/records/closings.h"

namespace morvel {

namespace {
constexpr const char* serialNumber = "SELECT KASSE_SERIENNR FROM Stamm_Kassen WHERE Z_NR = ? ORDER BY ID";
} // namespace

QString GetKasseSeriennr(Database& db)
{
    return db.steadyValue("Stamm_Kassen", serialNumber, {GetNextZAbschlagNr(db)}).text();
}

void knowKasseSeriennr(Database& db, const QString& serial)
{
    db.knowSteadyValue("Stamm_Kassen", serialNumber, {GetNextZAbschlagNr(db)}, serial);
}

} // namespace morvel
