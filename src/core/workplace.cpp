#include "core/workplace.h"

#include "core/dates.h"
#include "core/db/connection.h"
#include "core/setting_keys.h"

#include <QFileInfo>

namespace morvel {

namespace {

ProgramFolder preparedFolder(const QString& home)
{
    ProgramFolder folder(home);
    folder.setUp();
    return folder;
}

QString languageFile(const ProgramFolder& folder, const Settings& settings)
{
    return folder.path("language/" + QFileInfo(settings.GetINIValue(setting::Language)).fileName() + ".lng");
}

} // namespace

Workplace::Workplace(const QString& home, Clock& clock)
    : folder(preparedFolder(home)), settings(folder.path("data/config.ini")), cipher(folder.path("data/cipher.key")),
      audit(folder, clock, cipher),
      texts(languageFile(folder, settings)), handedOut{folder, settings, texts, clock, db, cipher, audit, session}
{
    settings.WriteDefaultConfig();
    session.strKassenID = QString::number(settings.number(setting::KassenID, 1));
    session.intKassenStatus = static_cast<RegisterRole>(settings.number(setting::KassenStatus));
    session.strDisplayPort = settings.GetINIValue(setting::CustomerDisplayPort);
    if (settings.GetINIValue(setting::InstallDatum).isEmpty())
        finishFirstSetUp();
    else if (audit.wasMissing())
        noteMissingAuditLog();
}

/// Nobody may remove the record of what was done unnoticed: the new log and the administrator both say so.
void Workplace::noteMissingAuditLog()
{
    const QString moment = formatDateTime(handedOut.clock.now());
    audit.append("Das Protokoll fehlte beim Start am " + moment + " und wurde neu angelegt");
    settings.SetINIValue(setting::AuditLogMissing, moment);
}

// Only here is a database file made: one that goes missing later must be noticed, not replaced by an empty one.
void Workplace::finishFirstSetUp()
{
    if (!usesOdbc(settings)) {
        const DatabaseSource source = configuredSource(handedOut);
        if (!QFileInfo::exists(source.name))
            openMainDatabase(db, source, IfMissing::Create);
        db.close();
    }
    settings.SetINIValue(setting::InstallDatum, formatIsoDateTime(handedOut.clock.now()));
}

void Workplace::readLanguageAgain()
{
    texts = Language(languageFile(folder, settings));
}

} // namespace morvel
