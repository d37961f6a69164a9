#include "core/csv.h"

#include "core/files.h"

namespace morvel {

namespace {

QString quoted(const QString& cell)
{
    if (!cell.contains(u';') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    return u'"' + QString(cell).replace(u'"', QString("\"\"")) + u'"';
}

} // namespace

void writeCsv(const QString& path, const std::vector<QStringList>& lines, CsvLineEnd end, CsvQuoting quoting)
{
    QByteArray content;
    for (QStringList cells : lines) {
        if (quoting == CsvQuoting::WhereNeeded)
            for (QString& cell : cells)
                cell = quoted(cell);
        content += toAnsi(cells.join(u';')) + (end == CsvLineEnd::Separator ? ";\r\n" : "\r\n");
    }
    replaceFile(path, content);
}

std::vector<QStringList> readCsv(const QString& text)
{
    QString content = text;
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    QStringList lines = content.split(u'\n');
    if (lines.last().trimmed().isEmpty())
        lines.removeLast();
    std::vector<QStringList> rows;
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        QStringList fields = line.split(u';');
        for (QString& field : fields)
            field = field.trimmed();
        rows.push_back(fields);
    }
    return rows;
}

} // namespace morvel
