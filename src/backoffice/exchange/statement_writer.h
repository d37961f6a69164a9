#pragma once

#include "core/db/value.h"
#include "core/files.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace morvel {

// The writing side of statement files: the forms of a value that the reader understands, and the file itself.

/// A text between apostrophes. Apostrophes are dropped and a line break becomes a blank, so the statement stays on
/// its line.
QString SQLTextNoQuotes(const QString& text);
/// A number with a point, up to 15 significant digits; "0" for Null or what reads as no number.
QString SQLNumber(const Value& value);
/// `cdate('dd.mm.yyyy hh:nn:ss')`, or NULL for none.
QString SQLDate(const QDateTime& moment);

/// Writes the statements in one piece: ANSI, CR LF after each, and one more at the end. Throws.
void writeStatementFile(const QString& path, const QStringList& statements, FileAccess access = FileAccess::Usual);

} // namespace morvel
