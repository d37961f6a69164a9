#pragma once

#include "core/db/database.h"

#include <functional>

namespace morvel {

/// Every row of every table as text, to tell whether anything has changed.
QStringList contentOf(Database& db);

/// The statements that the operation runs.
QStringList statementsOf(Database& db, const std::function<void()>& operation);

/// Makes every statement that contains the text fail, until `db.observe({})`.
void failStatementsWith(Database& db, const QString& text);

/// Runs the operation with its first statement failing, then its second, and so on up to its commit, and expects
/// each time that the failure reaches the caller and the database is as it was. The last run succeeds.
void expectAllOrNothing(Database& db, const std::function<void()>& operation);

/// The operation's statements that read a whole table which grows with trading. SQLite only.
QStringList historyScansOf(Database& db, const std::function<void()>& operation);

} // namespace morvel
