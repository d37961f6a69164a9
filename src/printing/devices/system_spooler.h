#pragma once

#include "printing/devices/cups_spooler.h"
#include "printing/devices/folder_spooler.h"

namespace morvel {

class ProgramFolder;

/// The program's spooler: the printer "folder:NAME" is `spool/NAME` of the program folder, any other a CUPS queue.
/// The queues are listed first, then the folders.
class SystemSpooler final : public Spooler {
public:
    explicit SystemSpooler(const ProgramFolder& programFolder);

    bool submit(const QString& printer, const QByteArray& job) override;
    QStringList printers() override;
    QString defaultPrinter() override;

private:
    FolderSpooler folders;
    CupsSpooler cups{CupsSpooler::systemServer()};
};

} // namespace morvel
