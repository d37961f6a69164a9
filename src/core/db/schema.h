#pragma once

#include <QString>

#include <vector>

// The one description of the databases, from which both engines get their tables.

namespace morvel {

class Database;

enum class ColumnType {
    Key,     ///< generated, never reused; the first column of every table
    Integer, ///< 64 bits; also flags
    Real,
    Text,
    Moment, ///< sortable text, "2026-12-24 18:05:09"
};

struct Column {
    const char* name;
    ColumnType type;
    const char* defaultSql = nullptr;
};

struct Index {
    const char* columns;
    bool unique = false;
    const char* where = nullptr;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
    std::vector<Index> indexes = {};
    /// Whether each of its rows is written once more, unchanged in every indexed column, when a closing seals its
    /// period: a server then leaves room on each page for the rows' new versions, which stay on their page and need
    /// no new index entries.
    bool sealedInPlace = false;
};

/// What the back office keeps: the menu, staff, floor plans and the like.
std::vector<Table> masterTables();
/// What trading writes: orders, bills, vouchers, closings.
std::vector<Table> tradingTables();
/// The DSFinV-K journal.
std::vector<Table> journalTables();
/// The audit log's own database.
std::vector<Table> auditTables();

/// All tables of the main database.
const std::vector<Table>& mainTables();

/// A table of the main database, named in any case. Throws for an unknown one.
const Table& tableNamed(const char* name);

void createTables(Database& db, const std::vector<Table>& tables);

/// To be called after rows were inserted with keys of their own, so that the next generated key lies above them.
void continueKeys(Database& db, const std::vector<Table>& tables);

} // namespace morvel
