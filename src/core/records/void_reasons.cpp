#include "core/records/void_reasons.h"

#include "core/db/database.h"
#include "core/db/sql_text.h"
#include "core/failure.h"

namespace morvel {

std::vector<VoidReason> allVoidReasons(Database& db)
{
    return db.list("SELECT ID, Bezeichnung FROM TBL_STORNOGROUND ORDER BY ID", {}, [](const Row& row) {
        return VoidReason{row["ID"].integer(), row["Bezeichnung"].text()};
    });
}

Id GetStornoGrundID(Database& db, const QString& text)
{
    const QString sql = "SELECT MIN(ID) FROM TBL_STORNOGROUND WHERE fold(Bezeichnung) LIKE fold(?) ESCAPE '!'";
    return db.value(sql, {likeContaining(text)}).integer();
}

void storeVoidReason(Database& db, const VoidReason& reason)
{
    const Fields fields{{"Bezeichnung", reason.text}};
    if (reason.id == 0)
        db.insert("TBL_STORNOGROUND", fields);
    else if (db.update("TBL_STORNOGROUND", fields, "ID = ?", {reason.id}) == 0)
        throw Failure("Der Stornogrund wurde inzwischen gelöscht.");
}

void deleteVoidReason(Database& db, Id id)
{
    db.execute("DELETE FROM TBL_STORNOGROUND WHERE ID = ?", {id});
}

} // namespace morvel
