#include "fiscal/export/dsfinvk_export.h"

#include "core/amounts.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/closings.h"
#include "core/services.h"
#include "fiscal/export/export_files.h"
#include "fiscal/export/export_index.h"
#include "fiscal/tse/process.h"

#include <QSaveFile>

#include <algorithm>
#include <list>

namespace morvel {

namespace {

/// Each query covers this many keys, since PostgreSQL's driver holds a whole result.
constexpr Id keysPerPage = 1000;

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

QStringList columnNames(const ExportFile& file)
{
    QStringList names;
    for (const ExportColumn& column : file.columns)
        names << column.name;
    return names;
}

/// The sealed rows of the range among the keys that follow `after`.
QByteArray pageOf(Database& db, const ExportFile& file, Id after, Id openPeriod, const ClosingRange& range)
{
    // The period is tested here, not in the query, which thus has no index to choose but the key's.
    const QString query =
        QString("SELECT %1 FROM %2 WHERE ID > ? AND ID <= ? ORDER BY ID").arg(columnNames(file).join(", "), file.table);
    QByteArray lines;
    db.forEach(query, {after, after + keysPerPage}, [&](const Row& row) {
        const qint64 period = row["Z_NR"].integer();
        if (period >= openPeriod || period < range.first || period > range.last || row["Z_ERSTELLUNG"].text().isEmpty())
            return;
        QStringList cells;
        for (std::size_t position = 0; position < file.columns.size(); ++position)
            cells << cellOf(file.columns[position], row.at(position));
        lines += lineOf(cells);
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
    std::vector<std::pair<ExportFile, Id>> lastKeys;
    Id allKeys = 0;
    for (const ExportFile& file : exportFiles()) {
        lastKeys.emplace_back(file, services.db.value(QString("SELECT MAX(ID) FROM ") + file.table).integer());
        allKeys += lastKeys.back().second;
    }

    ensureFolder(folder);
    FileSet output(folder);
    Id doneKeys = 0;
    for (const auto& [file, lastKey] : lastKeys) {
        output.begin(file.fileName);
        output.append(lineOf(columnNames(file)));
        for (Id after = 0; after < lastKey; after += keysPerPage) {
            if (progress)
                progress(static_cast<int>(100 * doneKeys / allKeys));
            output.append(pageOf(services.db, file, after, openPeriod, range));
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
