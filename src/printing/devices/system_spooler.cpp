#include "printing/devices/system_spooler.h"

#include "core/program_folder.h"

namespace morvel {

SystemSpooler::SystemSpooler(const ProgramFolder& programFolder) : folders(programFolder.path("spool")) {}

bool SystemSpooler::submit(const QString& printer, const QByteArray& job)
{
    const QLatin1String folderPrefix("folder:");
    if (printer.startsWith(folderPrefix))
        return folders.submit(printer.mid(folderPrefix.size()), job);
    return cups.submit(printer, job);
}

} // namespace morvel
