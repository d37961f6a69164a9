#include "core/records/stable_number.h"

#include "core/db/schema.h"
#include "core/db/transaction.h"

namespace morvel {

Id insertWithStableNumber(Database& db, const char* table, const char* numberColumn, const Fields& fields,
                          const NumberTaken& alsoTaken)
{
    Transaction transaction(db);
    const Id number = giveStableNumber(db, table, numberColumn, db.insert(table, fields), alsoTaken);
    transaction.commit();
    return number;
}

Id giveStableNumber(Database& db, const char* table, const char* numberColumn, Id key, const NumberTaken& alsoTaken)
{
    Transaction transaction(db);
    const auto taken = [&](Id number) {
        return db.exists(QString("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, numberColumn), {number}) ||
               (alsoTaken && alsoTaken(number));
    };
    Id number = key;
    if (taken(number))
        number = db.value(QString("SELECT MAX(%2) FROM %1").arg(table, numberColumn)).integer() + 1;
    while (taken(number))
        ++number;
    db.update(table, {{numberColumn, number}}, QString(tableNamed(table).columns.front().name) + " = ?", {key});
    transaction.commit();
    return number;
}

} // namespace morvel
