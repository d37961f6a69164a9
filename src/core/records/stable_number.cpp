#include "core/records/stable_number.h"

#include "core/db/schema.h"
#include "core/db/transaction.h"

namespace morvel {

Id insertWithStableNumber(Database& db, const char* table, const char* numberColumn, const Fields& fields)
{
    Transaction transaction(db);
    const Id number = giveStableNumber(db, table, numberColumn, db.insert(table, fields));
    transaction.commit();
    return number;
}

Id giveStableNumber(Database& db, const char* table, const char* numberColumn, Id key)
{
    Transaction transaction(db);
    const bool taken = db.exists(QString("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, numberColumn), {key});
    const Id number = taken ? db.value(QString("SELECT MAX(%2) FROM %1").arg(table, numberColumn)).integer() + 1 : key;
    db.update(table, {{numberColumn, number}}, QString(tableNamed(table).columns.front().name) + " = ?", {key});
    transaction.commit();
    return number;
}

} // namespace morvel
