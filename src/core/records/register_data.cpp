#include "core/records/register_data.h"

#include "core/db/database.h"
#include "core/records/closings.h"

namespace morvel {

QString GetKasseSeriennr(Database& db)
{
    return db
        .steadyValue("Stamm_Kassen", "SELECT KASSE_SERIENNR FROM Stamm_Kassen WHERE Z_NR = ? ORDER BY ID",
                     {GetNextZAbschlagNr(db)})
        .text();
}

} // namespace morvel
