#pragma once

#include "core/db/value.h"

#include <QString>

namespace morvel {

/// A statement that only reads, with its values, as a record's function sends it: what `ReadAhead` sends together.
struct Read {
    QString sql;
    Values values;
};

} // namespace morvel
