#pragma once

#include <QLoggingCategory>

#include <exception>

namespace morvel {

// One category per layer, written to standard error. Never log a value bound to a statement, a password, a PIN, a
// key or a connection string: the log is read by whoever is at hand when something fails.
Q_DECLARE_LOGGING_CATEGORY(dbLog)     ///< "morvel.db": failed statements with their SQL text and the driver's words
Q_DECLARE_LOGGING_CATEGORY(tseLog)    ///< "morvel.tse": failures of the signing unit
Q_DECLARE_LOGGING_CATEGORY(printLog)  ///< "morvel.print": refused print jobs and ports
Q_DECLARE_LOGGING_CATEGORY(uiLog)     ///< "morvel.ui": every exception that a screen's action guard catches
Q_DECLARE_LOGGING_CATEGORY(auditLog)  ///< "morvel.audit": rows of the audit log that could not be written yet
Q_DECLARE_LOGGING_CATEGORY(fiscalLog) ///< "morvel.fiscal": counters of the receipts that could not be noted

/// The exception's type, readable: "morvel::DatabaseFailure".
QString typeOf(const std::exception& error);

} // namespace morvel
