#include "support/printing/captured_devices.h"

#include "core/services.h"
#include "core/setting_keys.h"

#include <QRegularExpression>

#include <utility>

namespace morvel {

namespace {

QString restoreUmlauts(QString text)
{
    const QStringList characters = QString(setting::Sondernzeichen.initial).split(u'|');
    const QStringList codes = QString(setting::SZCharcode.initial).split(u'|');
    for (QChar& character : text) {
        if (const qsizetype place = codes.indexOf(QString::number(character.unicode())); place >= 0)
            character = characters[place][0];
    }
    return text;
}

/// The readable form of the command that the match found.
QString describe(const QRegularExpressionMatch& command)
{
    if (command.hasCaptured("feed"))
        return QString(command.captured("feed")[0].unicode(), u'\n');
    if (command.hasCaptured("logo"))
        return QString("[logo %1]\n").arg(int(command.captured("logo")[0].unicode()));
    if (command.hasCaptured("code"))
        return QString("[barcode %1]\n").arg(command.captured("code"));
    return command.hasCaptured("cut") ? "[cut]\n" : "";
}

} // namespace

QString CapturedJob::text() const
{
    static const QRegularExpression commands(
        R"(\x1b@|\x1b[!a=].|\x1bd(?<feed>.)|\x1bp...|\x1cp(?<logo>.).|(?<cut>\x1dV..)|\x1d[hfwH].|)"
        R"(\x1dk.(?<code>[^\x00]*)\x00|[\r\f])",
        QRegularExpression::DotMatchesEverythingOption);

    const QString stream = QString::fromLatin1(bytes.constData(), bytes.size());
    QString readable;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& command : commands.globalMatch(stream)) {
        readable += stream.mid(position, command.capturedStart() - position) + describe(command);
        position = command.capturedEnd();
    }
    return restoreUmlauts(readable + stream.mid(position));
}

QStringList CapturedJob::lines() const
{
    return readableLines(text());
}

QStringList readableLines(const QString& text)
{
    QStringList found;
    for (const QString& line : text.split(u'\n'))
        found << line.simplified();
    found.removeAll("");
    return found;
}

bool CapturedJob::opensDrawer() const
{
    return bytes.contains(QByteArray::fromHex("1b70003c78"));
}

std::vector<CapturedJob> CapturedJobs::take()
{
    return std::exchange(jobs, {});
}

CapturedJob CapturedJobs::last() const
{
    return jobs.empty() ? CapturedJob{} : jobs.back();
}

QStringList CapturedJobs::devices() const
{
    QStringList names;
    for (const CapturedJob& job : jobs)
        names << job.device;
    return names;
}

bool CapturedSpooler::submit(const QString& printer, const QByteArray& job)
{
    if (refusing.contains(printer))
        return false;
    jobs.push_back({printer, job});
    return true;
}

bool CapturedPorts::write(const QString& port, const QByteArray& bytes)
{
    jobs.push_back({port, bytes});
    return true;
}

void installPrinters(Settings& settings)
{
    settings.SetINIValues({
        {setting::BonPrinter, "Bon"},
        {setting::KuechenPrinter, "Küche"},
        {setting::ThekePrinter, "Theke"},
        {setting::KuechenPrinter2, "Küche 2"},
        {setting::KuechenPrinter3, "Küche 3"},
        {setting::KuechenPrint, "2"},
        {setting::ThekePrint, "3"},
        {setting::CashDrawComp, "1"},
        {setting::CashDrawPort, "1"},
    });
}

void installDisplay(Services& services)
{
    services.session.strDisplayPort = "COM2";
    services.settings.SetINIValue(setting::CustomerDisplayPort, services.session.strDisplayPort);
}

} // namespace morvel
