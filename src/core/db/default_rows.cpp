#include "core/db/default_rows.h"

#include "core/db/database.h"
#include "core/version.h"

namespace morvel {

void insertDefaultRows(Database& db)
{
    db.insert("tbl_config", {{"Setting", "version"}, {"\"value\"", programVersion}});
}

} // namespace morvel
