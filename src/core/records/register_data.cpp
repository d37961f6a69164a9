#include "core/records/register_data.h"

#include "core/db/database.h"
#include "core/records/closings.h"

namespace morvel {

QString GetKasseSeriennr(Database& db)
{
    return db.steadyValue(registerSerialRead, {GetNextZAbschlagNr(db)}).text();
}

void knowKasseSeriennr(Database& db, Id period, const Value& serial)
{
    db.knowSteadyValue(registerSerialRead, {period}, serial);
}

} // namespace morvel
