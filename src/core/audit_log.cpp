#include "core/audit_log.h"

#include "core/cipher.h"
#include "core/clock.h"
#include "core/dates.h"
#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/program_folder.h"

#include <QFileInfo>

namespace morvel {

AuditLog::AuditLog(const ProgramFolder& folder, const Clock& clock, const Cipher& cipher) : clock(clock), cipher(cipher)
{
    const QString path = folder.path("data/protokol.posdb");
    const QString backup = folder.path("defaultbackup/protokol.posdb");
    missing = !QFileInfo::exists(path);
    if (missing && QFileInfo::exists(backup))
        replaceFile(path, readFile(backup), FileAccess::OwnerOnly);

    db.open(DatabaseSource::file(path), IfMissing::Create);
    if (!db.tableNames().isEmpty())
        return;
    Transaction transaction(db);
    createTables(db, auditTables());
    transaction.commit();
}

void AuditLog::append(const QString& action)
{
    appendAll({action});
}

void AuditLog::appendAll(const QStringList& actions)
{
    const QString now = formatDateTime(clock.now());
    for (const QString& action : actions)
        unwritten.push_back({now, action});
    const auto write = [&](const Entry& entry) {
        db.execute("INSERT INTO TBL_AUSWERTUNG (Datum, Aktion, Checkprotocol) VALUES (?, ?, ?)",
                   {entry.moment, entry.action, cipher.checkValue(entry.moment + entry.action, CipherKey::AuditLog)});
    };
    try {
        if (unwritten.size() == 1) { // one row is whole by itself
            write(unwritten.front());
        } else {
            Transaction transaction(db);
            for (const Entry& entry : unwritten)
                write(entry);
            transaction.commit();
        }
        unwritten.clear();
    } catch (const Failure& failure) {
        qWarning("audit row not yet written: %s", failure.what());
    }
}

QStringList AuditLog::actions()
{
    QStringList actions;
    db.forEach("SELECT Aktion FROM TBL_AUSWERTUNG ORDER BY ID", {},
               [&](const Row& row) { actions << row.at(0).text(); });
    return actions;
}

} // namespace morvel
