#include "core/records/register_data.h"

#include "core/db/database.h"
#include "core/records/closings.h"

namespace morvel {

namespace {
constexpr SteadyRead serialNumber("SELECT KASSE_SERIENNR FROM Stamm_Kassen WHERE ID = "
                                  "(SELECT MIN(ID) FROM Stamm_Kassen WHERE Z_NR = ?)");
} // namespace

QString GetKasseSeriennr(Database& db)
{
    return db.steadyValue(serialNumber, {GetNextZAbschlagNr(db)}).text();
}

void knowKasseSeriennr(Database& db, Id period, const Value& serial)
{
    db.knowSteadyValue(serialNumber, {period}, serial);
}

} // namespace morvel
