#include "support/core/sample.h"

#include "core/db/transaction.h"
#include "core/files.h"
#include "core/services.h"
#include "support/core/source_folder.h"

#include <QDir>
#include <QRegularExpression>

namespace morvel {

namespace {

void runScript(Database& db, QString script)
{
    script.remove(QRegularExpression("^--.*$", QRegularExpression::MultilineOption));
    Transaction transaction(db);
    for (const QString& statement : script.split(";\n", Qt::SkipEmptyParts))
        db.executeOnce(statement.trimmed());
    transaction.commit();
}

/// Key by key, so that what the rig has set stays.
void mergeSettings(Settings& settings, const QByteArray& content)
{
    QByteArray section;
    for (const QByteArray& line : content.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('['))
            section = line.mid(1).chopped(1);
        else if (equals > 0)
            settings.SetINIValue({section.constData(), line.left(equals).constData()}, line.mid(equals + 1));
    }
}

} // namespace

void loadSample(const Services& services)
{
    const QDir sample(QString(sourceFolder()) + "/examples/restaurant");
    runScript(services.db, readFile(sample.filePath("restaurant.sql")));
    mergeSettings(services.settings, readFile(sample.filePath("config.ini")));
    for (const QString& header : sample.entryList({"*_header.ini"}))
        replaceFile(services.folder.path("data/" + header), readFile(sample.filePath(header)));
}

} // namespace morvel
