#include "printing/update_log.h"

#include "core/files.h"
#include "core/program_folder.h"

#include <QFile>

namespace morvel {

void AppendUpdateLog(const ProgramFolder& folder, const QString& text)
{
    ensureFolder(folder.path("backupdata"));
    const QString path = folder.path("backupdata/update.log");
    replaceFile(path, (QFile::exists(path) ? readFile(path) : QByteArray()) + "\r\n" + toAnsi(text));
}

} // namespace morvel
