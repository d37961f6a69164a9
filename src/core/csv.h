#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace morvel {

/// Whether the last cell of a line is followed by ";" like the others.
enum class CsvLineEnd { Separator, Plain };

/// Whether a text cell that holds ";", a quote or a line break stands between quotes, its quotes doubled.
enum class CsvQuoting { None, WhereNeeded };

/// How a list is written for a spreadsheet; the default is the program's usual form.
struct CsvStyle {
    CsvLineEnd lineEnd = CsvLineEnd::Separator;
    CsvQuoting quoting = CsvQuoting::None;
};

/// Writes a list for a spreadsheet: ANSI, ";" between cells, CR LF after every line, and unless the style says so
/// nothing quoted. The file is complete or, when this throws, as it was.
void writeCsv(const QString& path, const std::vector<QStringList>& lines, const CsvStyle& style = {});
void writeCsv(const QString& path, const std::vector<QStringList>& lines, CsvLineEnd end);
/// The same for lines made one at a time, so that a long list is never held whole: `write` hands each to `add`.
void writeCsvLines(const QString& path,
                   const std::function<void(const std::function<void(const QStringList& cells)>& add)>& write,
                   const CsvStyle& style = {});

/// How a ";"-separated file is read. The default takes the file as it is: ANSI, lines ended by CR LF only, every
/// line a row, no quoting, nothing trimmed.
struct CsvReading {
    bool firstLineIsHeader = false;
    bool dropByteOrderMark = false; ///< the UTF-8 mark that some spreadsheets write first; the file is then UTF-8
    bool utf8WhereValid = false;    ///< without the mark, UTF-8 where the bytes are valid as such, else ANSI
    bool lineFeedEndsLine = false;  ///< LF alone ends a line too, and a CR before it belongs to the end
    bool trimFile = false;          ///< blanks at the very start and end of the file go
    bool trimFields = false;        ///< blanks around each field go

    // What a file may hold. The reader stops at the first line beyond them and says so, so that a file of nothing
    // but ";" or one endless line costs neither minutes nor memory.
    int maxLines = 100'000;
    int maxFieldsPerLine = 200;
    int maxLineLength = 10'000; ///< characters
};

/// A ";"-separated file as rows of fields. The text after the last line end is the last row: an empty one for a
/// file that ends with a line end.
struct CsvTable {
    QStringList header; ///< the first line's fields, where it is a header
    std::vector<QStringList> rows;
    QString beyond; ///< "" for a file within the bounds; else a German sentence why not, and the rows end before it
};

/// Reads the bytes of a ";"-separated file. Any bytes give rows, up to the bounds; nothing throws.
CsvTable readCsv(const QByteArray& bytes, const CsvReading& reading = {});

} // namespace morvel
