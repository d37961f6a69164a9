#include "printing/devices/system_spooler.h"

#include "core/program_folder.h"

namespace morvel {

SystemSpooler::SystemSpooler(const ProgramFolder& programFolder) : folders(programFolder.path("spool")) {}

namespace {

const QLatin1String folderPrefix("folder:");

} // namespace

bool SystemSpooler::submit(const QString& printer, const QByteArray& job)
{
    if (printer.startsWith(folderPrefix))
        return folders.submit(printer.mid(folderPrefix.size()), job);
    return cups.submit(printer, job);
}

QStringList SystemSpooler::printers()
{
    QStringList names = cups.printers();
    for (const QString& folder : folders.printers())
        names.append(folderPrefix + folder);
    return names;
}

QString SystemSpooler::defaultPrinter()
{
    return cups.defaultPrinter();
}

} // namespace morvel
