#pragma once

#include "core/amounts.h"
#include "core/db/database.h"

namespace morvel {

/// What the query finds, each row with "|" between its values.
inline QStringList rowsAsText(Database& db, const QString& query, const Values& values = {})
{
    QStringList rows;
    db.forEach(query, values, [&](const Row& row) {
        QStringList cells;
        for (const Value& value : row.all())
            cells << (value.variant().typeId() == QMetaType::Double ? formatNumberWithPoint(value.number())
                                                                    : value.text());
        rows << cells.join(u'|');
    });
    return rows;
}

} // namespace morvel
