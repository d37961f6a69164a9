#pragma once

#include "core/db/value.h"

#include <QString>

#include <functional>
#include <vector>

// Pieces of SQL text and values that the statements of both engines are written with.

namespace morvel {

/// "(?, …, ?)" for `IN`, with room for a list of `inKeyLists`.
QString keyListMarks(std::size_t keys);

/// " WHEN ? THEN CAST(? AS DOUBLE PRECISION)" for each key of such a list, to follow "CASE column": a number for each
/// key, bound in pairs of key and number.
QString numberByKeyMarks(std::size_t keys);
/// The same with a text for each key.
QString textByKeyMarks(std::size_t keys);

/// Hands the keys over in lists of 32, the last one in the smallest of 4, 8, 16 and 32 places that holds what is
/// left, filled up with -1, which no key is. So a statement has only a few texts, each prepared once, and a short
/// list binds few values.
void inKeyLists(const std::vector<Id>& keys, const std::function<void(const Values&)>& use);
/// The same for keys of any kind, the lists filled up with the first key again.
void inKeyLists(const Values& keys, const std::function<void(const Values&)>& use);

/// The value for `fold(column) LIKE fold(?) ESCAPE '!'` that finds the text anywhere, or only at the start.
QString likeContaining(const QString& text);
QString likeStartingWith(const QString& text);

} // namespace morvel
