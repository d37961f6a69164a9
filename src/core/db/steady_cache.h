#pragma once

#include "core/db/steady_read.h"
#include "core/db/value.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>

namespace morvel {

/// The tables that a read takes its rows from, in lower case. Throws `ProgramError` for one that the schema does not
/// hold, but for the engine's own.
QStringList tablesRead(const QString& sql);

/// Which tables a statement may change.
struct Written {
    enum Kind {
        Nothing, ///< one that begins, ends or marks a transaction
        Table,   ///< the one it inserts into, updates or deletes from
        Any,     ///< anything else, which may change any table
    };
    Kind kind = Any;
    QString table; ///< in lower case
};
Written tableWritten(QStringView sql);

/// What the open transaction has read through `SteadyRead`s, by read and bound values, with the tables each depends
/// on. A write forgets the answers that read the table it changes.
class SteadyCache {
public:
    const Value* find(const SteadyRead& read, const Values& values) const;
    void remember(const SteadyRead& read, const Values& values, QStringList tables, const Value& value);
    void forget(const Written& written);
    void clear() { known.clear(); }
    bool empty() const { return known.empty(); }

private:
    struct Known {
        QStringList tables;
        Value value;
    };
    using Key = std::pair<const SteadyRead*, QString>;
    static Key keyOf(const SteadyRead& read, const Values& values);
    std::map<Key, Known> known;
};

/// Whether two answers are the same: both Null, or the same text.
bool sameAnswer(const Value& one, const Value& other);

} // namespace morvel
