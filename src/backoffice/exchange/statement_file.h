#pragma once

#include <QString>

namespace morvel {

struct Services;

// Statement files carry master data from one installation to another: one SQL statement a line, in the few forms
// that the catalogue export and the takeover write. They are read by parsing those forms, never by handing a line to
// the database, so a file can change nothing but the master tables of its scope.

/// Which tables a file may touch.
enum class StatementScope {
    Catalogue, ///< category slots, articles, side dishes, ingredients
    Takeover,  ///< also customers, staff, floor-plan levels, numbered tables, happy hours; and may re-create tables
};

/// Parses the whole file and then runs it as one transaction: everything or, when this throws, nothing. A line that
/// does not parse or a statement that fails throws a Failure naming the line, and so does a file without a statement.
/// Returns the number of statements run.
int RunStatementFile(const Services& services, const QString& path, StatementScope scope);

/// The same for a text already read, for tests and the fuzzer: parses only, throws as above.
int parseStatementText(const QString& text, StatementScope scope);

} // namespace morvel
