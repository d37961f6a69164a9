#pragma once

#include "core/audit_log.h"
#include "core/services.h"

namespace morvel {

/// One register's program folder, opened: it owns what Services refers to.
class Workplace {
public:
    /// Sets up what the folder lacks, on first use the database file too, and reads the settings. The main database
    /// is left for OpenDatabase. Throws, having destroyed nothing, when the folder or a file in it is unusable.
    Workplace(const QString& home, Clock& clock);

    Services& services() { return handedOut; }

    /// Reads the language file again, so that screens made from now on show what it says now.
    void readLanguageAgain();

private:
    void finishFirstSetUp();
    void noteMissingAuditLog();

    ProgramFolder folder;
    Settings settings;
    Cipher cipher;
    AuditLog audit;
    Language texts;
    Database db;
    Session session;
    Services handedOut;
};

} // namespace morvel
