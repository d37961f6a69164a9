#pragma once

#include "core/db/value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace morvel {

/// A column type of a Jet 4 (Access 2000) database.
enum class JetType { Boolean, Long, Double, Currency, Date, Text, Memo };

struct JetColumn {
    QString name;
    JetType type = JetType::Text;
};

struct JetTable {
    QString name;
    std::vector<JetColumn> columns;
    std::vector<Values> rows; ///< one per column; a boolean's Null reads as false; no date before 30.12.1899
};

/// Writes a small but complete Jet 4 database, as the previous release kept its data in: the header page, the
/// system catalogue and, per table, a definition without indexes, its data pages and their usage map. Texts are
/// stored in UCS-2, a memo inside its row. Throws a Failure for a row too long for a page.
void writeJetDatabase(const QString& path, const std::vector<JetTable>& tables);

} // namespace morvel
