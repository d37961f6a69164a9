#include "fiscal/export/dsfinvk_export.h"

#include "core/amounts.h"
#include "core/db/dialect.h"
#include "core/db/schema.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/closings.h"
#include "core/services.h"
#include "fiscal/export/export_files.h"
#include "fiscal/export/export_index.h"
#include "fiscal/tse/process.h"

#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <list>

namespace morvel {

namespace {

/// Files that replace their namesakes only once all of them are written.
class FileSet {
public:
    explicit FileSet(QString folder) : folder(std::move(folder)) {}

    void begin(const char* name)
    {
        QSaveFile& file = files.emplace_back(folder + u'/' + name);
        require(file, file.open(QIODevice::WriteOnly));
    }

    void append(const QByteArray& bytes)
    {
        QSaveFile& file = files.back();
        require(file, file.write(bytes) == bytes.size() && file.flush());
    }

    void commit()
    {
        for (QSaveFile& file : files)
            require(file, file.commit());
    }

private:
    static void require(const QSaveFile& file, bool succeeded)
    {
        if (!succeeded)
            throw Failure(QString("Die Datei \"%1\" kann nicht geschrieben werden.\n%2")
                              .arg(file.fileName(), file.errorString()));
    }

    QString folder;
    std::list<QSaveFile> files;
};

QString cellOf(const ExportColumn& column, const Value& value)
{
    if (column.numeric)
        return column.size == 0 ? QString::number(value.integer()) : formatWithPoint(value.number(), column.size);

    // A line break would read as the end of the record.
    QString text = value.text().replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ').left(column.size);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return u'"' + CSVQuote(text) + u'"';
}

QByteArray lineOf(const QStringList& cells)
{
    return cells.join(u';').toUtf8() + "\r\n";
}

/// Appends the text as `cellOf` writes it, in UTF-8, unless a line break or a surrogate comes before the cut, which
/// only `cellOf` handles. Returns whether it did.
bool appendedPlainText(QByteArray& line, const ExportColumn& column, QStringView text)
{
    text = text.left(column.size);
    const qsizetype start = line.size();
    line.resize(start + 2 + 3 * text.size()); // a doubled quote takes two bytes, any other unit here at most three
    char* out = line.data() + start;
    *out++ = '"';
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit < 0x80) {
            if (unit == u'\r' || unit == u'\n') {
                line.truncate(start);
                return false;
            }
            if (unit == u'"')
                *out++ = '"';
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<char>(0xc0 | unit >> 6);
            *out++ = static_cast<char>(0x80 | (unit & 0x3f));
        } else if (character.isSurrogate()) {
            line.truncate(start);
            return false;
        } else {
            *out++ = static_cast<char>(0xe0 | unit >> 12);
            *out++ = static_cast<char>(0x80 | (unit >> 6 & 0x3f));
            *out++ = static_cast<char>(0x80 | (unit & 0x3f));
        }
    }
    *out++ = '"';
    line.truncate(out - line.constData());
    return true;
}

/// Appends the cell as `cellOf` writes it, without building strings for the usual numbers and texts.
void appendCell(QByteArray& line, const ExportColumn& column, const Value& value)
{
    if (column.numeric && column.size == 0) {
        char digits[24];
        line.append(digits, std::to_chars(digits, std::end(digits), value.integer()).ptr - digits);
    } else if (column.numeric) {
        appendWithPoint(line, value.number(), column.size);
    } else if (!appendedPlainText(line, column, value.text())) {
        line += cellOf(column, value).toUtf8();
    }
}

QStringList columnNames(const ExportFile& file)
{
    QStringList names;
    for (const ExportColumn& column : file.columns)
        names << column.name;
    return names;
}

ColumnType typeOf(const char* table, const QString& name)
{
    for (const Column& column : tableNamed(table).columns)
        if (name == QLatin1StringView(column.name))
            return column.type;
    throw ProgramError(QString("The table %1 has no column %2.").arg(table, name));
}

/// A cell of a row that the server gathered, from its text form, as the driver reads the column's own cell.
Value cellOfText(QStringView text, ColumnType type)
{
    if (type == ColumnType::Text || type == ColumnType::Moment)
        return Value::fromVariant(QVariant(text.toString()));
    const QByteArray digits = text.toLatin1();
    const char* end = digits.constData() + digits.size();
    if (type == ColumnType::Real) {
        double number = 0;
        if (std::from_chars(digits.constData(), end, number).ptr == end)
            return Value::fromVariant(QVariant(number));
    } else {
        qlonglong number = 0;
        if (std::from_chars(digits.constData(), end, number).ptr == end)
            return Value::fromVariant(QVariant(number));
    }
    throw ProgramError(QString("The server gave %1 for a number.").arg(text));
}

/// Appends a gathered cell as `appendCell` writes the column's own, without a value for a plain text or number.
void appendGatheredCell(QByteArray& line, const ExportColumn& column, ColumnType type, QStringView text)
{
    const bool isText = type == ColumnType::Text || type == ColumnType::Moment;
    if (!column.numeric && isText && appendedPlainText(line, column, text))
        return;
    if (column.numeric && text.size() < 40) {
        char digits[40];
        char* end = std::transform(text.begin(), text.end(), digits, [](QChar unit) {
            return unit.unicode() < 0x80 ? char(unit.unicode()) : '?'; // which no number holds
        });
        if (column.size == 0 && (type == ColumnType::Integer || type == ColumnType::Key)) {
            qlonglong number = 0;
            if (std::from_chars(digits, end, number).ptr == end) {
                line.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
                return;
            }
        } else if (column.size > 0 && type == ColumnType::Real) {
            double number = 0;
            if (std::from_chars(digits, end, number).ptr == end) {
                appendWithPoint(line, number, column.size);
                return;
            }
        }
    }
    appendCell(line, column, cellOfText(text, type));
}

/// Appends a row that the server gathered into the text of one array, `{plain,"with \"quotes\"",NULL}`: a cell in
/// quotes has its quotes and backslashes escaped, an unquoted NULL is Null.
void appendGathered(QByteArray& line, const ExportFile& file, const std::vector<ColumnType>& types, QStringView array)
{
    const auto cutShort = [] { return ProgramError("The server's array of a row's cells is cut short."); };
    qsizetype at = 1; // after the brace
    QString unescaped;
    for (std::size_t position = 0; position < types.size(); ++position) {
        if (at >= array.size())
            throw cutShort();
        QStringView text;
        const bool quoted = array[at] == u'"';
        if (quoted) {
            const qsizetype start = ++at;
            while (at < array.size() && array[at] != u'"' && array[at] != u'\\')
                ++at;
            text = array.sliced(start, std::min(at, array.size()) - start);
            if (at + 1 < array.size() && array[at] == u'\\') {
                unescaped = text.toString();
                while (at + 1 < array.size() && array[at] == u'\\') {
                    const qsizetype plain = at += 2; // past the backslash and the character it escapes
                    unescaped += array[plain - 1];
                    while (at < array.size() && array[at] != u'"' && array[at] != u'\\')
                        ++at;
                    unescaped += array.sliced(plain, at - plain);
                }
                text = unescaped;
            }
            if (at >= array.size())
                throw cutShort();
            ++at;
        } else {
            const qsizetype start = at;
            while (at < array.size() && array[at] != u',' && array[at] != u'}')
                ++at;
            text = array.sliced(start, at - start);
        }
        if (at >= array.size() || array[at] != (position + 1 == types.size() ? u'}' : u','))
            throw cutShort();
        ++at;
        if (position > 0)
            line += ';';
        if (!quoted && text == u"NULL")
            appendCell(line, file.columns[position], Value());
        else
            appendGatheredCell(line, file.columns[position], types[position], text);
    }
}

/// Each query covers this many keys, since PostgreSQL's driver holds a whole result.
constexpr Id keysPerPage = 1000;

/// The sealed rows of the range among the keys that follow `after`, tested in the statement. The "+ 0" keeps the
/// planner on the keys, off the index of closing numbers, which would walk all of the range for each page.
QByteArray pageOf(Database& db, const ExportFile& file, Id after, qint64 first, qint64 last)
{
    // A gathered cell is the text that the driver would have read the column's own cell from.
    const bool gathered = db.dialect().gathersCells();
    QStringList selected = columnNames(file);
    std::vector<ColumnType> types;
    for (QString& name : selected) {
        types.push_back(typeOf(file.table, name));
        if (gathered)
            name = "CAST(" + name + " AS TEXT)";
    }
    const QString query =
        QString("SELECT %1 FROM %2 WHERE ID > ? AND ID <= ? AND Z_NR + 0 >= ? AND Z_NR + 0 <= ? "
                "AND Z_ERSTELLUNG <> '' ORDER BY ID")
            .arg(gathered ? "CAST(ARRAY[" + selected.join(", ") + "] AS TEXT)" : selected.join(", "), file.table);
    QByteArray lines;
    db.forEach(query, {after, after + keysPerPage, first, last}, [&](const Row& row) {
        if (gathered) {
            appendGathered(lines, file, types, row.at(0).text());
        } else {
            for (std::size_t position = 0; position < file.columns.size(); ++position) {
                if (position > 0)
                    lines += ';';
                appendCell(lines, file.columns[position], row.at(position));
            }
        }
        lines += "\r\n";
    });
    return lines;
}

} // namespace

void StartDSFinVKExport(const Services& services, const QString& folder, const ExportProgress& progress,
                        ClosingRange range)
{
    // Read once: a period that another register seals meanwhile must not reach only the later files.
    const Id openPeriod = GetNextZAbschlagNr(services.db);
    const bool chosen = range.first != ClosingRange().first || range.last != ClosingRange().last;
    if (chosen && (range.first > range.last || range.first >= openPeriod))
        throw Failure(QString("Von Z-Abschlag %1 bis %2 gibt es keinen abgeschlossenen Zeitraum.")
                          .arg(range.first)
                          .arg(range.last));
    // The open period's rows carry its number, and are not sealed yet. Each table is read over the keys of the
    // chosen closings' rows, found through its index of closing numbers, so that the rest of the history costs
    // nothing. A server may look for the lowest and the highest key along the keys' own index instead, testing each
    // row's closing on the way, as it takes the chosen rows for spread evenly over the keys; but a closing's rows lie
    // together. For all closings it finds both ends at once, the highest after no more than the open period's rows;
    // for any other range the "+ 0" keeps it on the closings' index, else the latest closing's lowest key would be
    // found only after walking the whole history.
    const qint64 last = std::min(range.last, openPeriod - 1);
    const bool all = range.first <= 1 && last == openPeriod - 1;
    const QString key = all ? "ID" : "ID + 0";
    std::vector<std::tuple<ExportFile, Id, Id>> spans;
    Id allKeys = 0;
    for (const ExportFile& file : exportFiles()) {
        const Row keys =
            *services.db.row(QString("SELECT MIN(%1) AS First, MAX(%1) AS Last FROM %2 WHERE Z_NR >= ? AND Z_NR <= ?")
                                 .arg(key, file.table),
                             {range.first, last});
        const Id firstKey = keys["First"].integer();
        const Id lastKey = keys["Last"].isNull() ? 0 : keys["Last"].integer();
        spans.emplace_back(file, firstKey, lastKey);
        allKeys += lastKey == 0 ? 0 : lastKey - firstKey + 1;
    }

    ensureFolder(folder);
    FileSet output(folder);
    Id doneKeys = 0;
    for (const auto& [file, firstKey, lastKey] : spans) {
        output.begin(file.fileName);
        output.append(lineOf(columnNames(file)));
        for (Id after = firstKey - 1; after < lastKey; after += keysPerPage) {
            if (progress)
                progress(static_cast<int>(100 * doneKeys / std::max<Id>(allKeys, 1)));
            output.append(pageOf(services.db, file, after, range.first, last));
            doneKeys += std::min(keysPerPage, lastKey - after);
        }
    }
    output.begin(exportIndexName);
    output.append(exportIndex(services));
    output.begin(exportDtdName);
    output.append(exportDtd());
    output.commit();
    if (progress)
        progress(100);
}

} // namespace morvel
