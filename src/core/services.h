#pragma once

#include "core/cipher.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "core/language.h"
#include "core/program_folder.h"
#include "core/session.h"
#include "core/settings.h"

namespace morvel {

class AuditLog;

/// What every operation of one register works with. It is handed in, never global, so that several registers can
/// run in one process. A Workplace owns the things it refers to.
struct Services {
    const ProgramFolder& folder;
    Settings& settings;
    const Language& texts;
    Clock& clock;
    Database& db; ///< the main database, or the training database while a training operator is logged in
    const Cipher& cipher;
    AuditLog& audit;
    Session& session;
};

/// Appends an audit row; never fails. The first row after an approval was used names the approver. Called inside a
/// transaction, it waits for the commit and is dropped by a rollback.
void WriteAuswertung(const Services& services, const QString& action);

} // namespace morvel
