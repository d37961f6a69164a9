#pragma once

#include "backoffice/exchange/statement_file.h"
#include "core/db/database.h"
#include "core/db/schema.h"

#include <vector>

namespace morvel {

/// One line, checked against the schema and ready to run with bound values.
struct Statement {
    enum Kind { Insert, Delete, Update, StableNumbers, Recreate } kind;
    const Table* table = nullptr;
    Fields fields;               ///< of an insert, or what an update sets
    const Column* key = nullptr; ///< an update's condition column, a fix-up's number column
    Value keyValue;              ///< the condition's value; Null for a fix-up of missing numbers
    bool withOwnKeys = false;    ///< an insert that names the key
};

/// A statement with the number of the line it stands on.
struct NumberedStatement {
    int line;
    Statement statement;
};

/// Parses every line of a statement file, checking each against the schema and the tables of its scope. Throws a
/// Failure naming the line.
std::vector<NumberedStatement> parseAll(const QString& text, StatementScope scope);

} // namespace morvel
