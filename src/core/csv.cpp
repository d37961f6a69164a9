#include "core/csv.h"

#include "core/files.h"

#include <QRegularExpression>

#include <utility>

namespace morvel {
namespace {

QString quoted(const QString& cell, CsvQuoting quoting)
{
    if (quoting == CsvQuoting::None || !cell.contains(QRegularExpression("[;\"\r\n]")))
        return cell;
    return '"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + '"';
}

QString trimmedBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

QByteArray csvLine(const QStringList& cells, const CsvStyle& style)
{
    QStringList written;
    for (const QString& cell : cells)
        written << quoted(cell, style.quoting);
    return toAnsi(written.join(u';')) + (style.lineEnd == CsvLineEnd::Separator ? ";\r\n" : "\r\n");
}

} // namespace

void writeCsv(const QString& path, const std::vector<QStringList>& lines, const CsvStyle& style)
{
    QByteArray content;
    for (const QStringList& cells : lines)
        content += csvLine(cells, style);
    replaceFile(path, content);
}

void writeCsvLines(const QString& path,
                   const std::function<void(const std::function<void(const QStringList& cells)>& add)>& write,
                   const CsvStyle& style)
{
    replaceFileInPieces(path, [&](const auto& put) {
        // In pieces of some size, as a write per line would cost more than the line.
        QByteArray piece;
        write([&](const QStringList& cells) {
            piece += csvLine(cells, style);
            if (piece.size() >= 1 << 16)
                put(std::exchange(piece, {}));
        });
        put(piece);
    });
}

void writeCsv(const QString& path, const std::vector<QStringList>& lines, CsvLineEnd end)
{
    writeCsv(path, lines, CsvStyle{.lineEnd = end});
}

CsvTable readCsv(const QByteArray& bytes, const CsvReading& reading)
{
    static const QByteArray byteOrderMark("\xef\xbb\xbf");
    // The mark says that the file is UTF-8.
    const bool marked = reading.dropByteOrderMark && bytes.startsWith(byteOrderMark);
    QString text = marked                   ? QString::fromUtf8(bytes.mid(byteOrderMark.size()))
                   : reading.utf8WhereValid ? decodeText(bytes)
                                            : fromAnsi(bytes);
    if (reading.trimFile)
        text = trimmedBlanks(text);

    CsvTable table;
    QStringView rest(text);
    for (qsizetype number = 1;; ++number) {
        qsizetype end = reading.lineFeedEndsLine ? rest.indexOf(u'\n') : rest.indexOf(u"\r\n");
        const qsizetype next = end < 0 ? -1 : end + (reading.lineFeedEndsLine ? 1 : 2);
        if (reading.lineFeedEndsLine && end > 0 && rest[end - 1] == u'\r')
            --end;
        const QStringView line = end < 0 ? rest : rest.first(end);
        const bool endsFile = next < 0;
        if (number > reading.maxLines && !(endsFile && line.isEmpty())) {
            table.beyond = QString("Die Datei hat mehr als %1 Zeilen.").arg(reading.maxLines);
            break;
        }
        if (line.size() > reading.maxLineLength) {
            table.beyond =
                QString("Zeile %1 der Datei ist länger als %2 Zeichen.").arg(number).arg(reading.maxLineLength);
            break;
        }
        if (line.count(u';') >= reading.maxFieldsPerLine) {
            table.beyond =
                QString("Zeile %1 der Datei hat mehr als %2 Felder.").arg(number).arg(reading.maxFieldsPerLine);
            break;
        }
        QStringList fields = line.toString().split(u';');
        if (reading.trimFields) {
            for (QString& field : fields)
                field = trimmedBlanks(field);
        }
        table.rows.push_back(std::move(fields));
        if (endsFile)
            break;
        rest = rest.sliced(next);
    }
    if (reading.firstLineIsHeader && !table.rows.empty()) {
        table.header = table.rows.front();
        table.rows.erase(table.rows.begin());
    }
    return table;
}

} // namespace morvel
