#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace morvel {

/// Whether the last cell of a line is followed by ";" like the others.
enum class CsvLineEnd { Separator, Plain };

/// Whether a cell that holds ";", a quote or a line break is written between quotes, its own quotes doubled.
enum class CsvQuoting { None, WhereNeeded };

/// Writes a list for a spreadsheet: ANSI, ";" between cells, CR LF after every line, nothing quoted unless asked.
/// The file is complete or, when this throws, as it was.
void writeCsv(const QString& path, const std::vector<QStringList>& lines, CsvLineEnd end = CsvLineEnd::Separator,
              CsvQuoting quoting = CsvQuoting::None);

/// The lines of a ";" file as its fields. Lines end at CR LF or LF alone, and an empty last line is no line; fields
/// have no quoting (quotes are text) and lose the blanks around them; a leading byte-order mark is dropped.
std::vector<QStringList> readCsv(const QString& text);

} // namespace morvel
