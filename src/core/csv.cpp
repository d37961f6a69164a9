#include "core/csv.h"

#include "core/files.h"

namespace morvel {

void writeCsv(const QString& path, const std::vector<QStringList>& lines, CsvLineEnd end)
{
    QByteArray content;
    for (const QStringList& cells : lines)
        content += toAnsi(cells.join(u';')) + (end == CsvLineEnd::Separator ? ";\r\n" : "\r\n");
    replaceFile(path, content);
}

} // namespace morvel
