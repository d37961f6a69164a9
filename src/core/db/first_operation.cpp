#include "core/db/first_operation.h"

#include "core/backup.h"
#include "core/db/default_rows.h"
#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

namespace {

/// The journal's tables that describe the register, and that each closing carries into the next period.
bool describesTheRegister(const QString& table)
{
    return table.startsWith("Stamm_") && table != "Stamm_Abschluss";
}

void emptyJournalTable(Database& db, const QString& table)
{
    if (!describesTheRegister(table))
        return db.executeOnce("DELETE FROM " + table);
    db.executeOnce("DELETE FROM " + table + " WHERE Z_ERSTELLUNG <> ''");
    db.executeOnce("UPDATE " + table + " SET Z_NR = 1");
}

/// Bills and closings of a sealed period must be kept for the tax audit.
void refuseOnceSealed(Database& db)
{
    if (db.exists("SELECT 1 FROM tbl_zabschlag"))
        throw Failure("Die Datenbank enthält schon einen Z-Abschlag. Rechnungen und Z-Abschläge müssen für die "
                      "Betriebsprüfung aufbewahrt werden, deshalb kann die Datenbank nicht mehr für den Erstbetrieb "
                      "vorbereitet werden.");
}

} // namespace

bool mayResetForFirstOperation(const Services& services)
{
    const Session& session = services.session;
    return !session.blnTrainingMode && session.strPersonalID == session.strKassenID + "82";
}

QString resetForFirstOperation(const Services& services)
{
    if (!mayResetForFirstOperation(services))
        throw Failure("Nur der Administrator darf die Datenbank für den Erstbetrieb vorbereiten.");
    refuseOnceSealed(services.db);
    const QString backup = backUpDatabase(services);

    Database& db = services.db;
    Transaction transaction(db);
    refuseOnceSealed(db);
    for (const Table& table : tradingTables())
        db.executeOnce(QString("DELETE FROM ") + table.name);
    for (const Table& table : journalTables())
        emptyJournalTable(db, table.name);
    insertCounterRows(db);
    WriteAuswertung(services, "Datenbank für den Erstbetrieb vorbereitet");
    transaction.commit();

    services.settings.SetINIValues(
        {{setting::StartBonNummer, setting::StartBonNummer.initial}, {setting::Bonnummer, setting::Bonnummer.initial}});
    return backup;
}

} // namespace morvel
