#include "faults/trader_process.h"

#include "core/files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace morvel {
namespace {

/// Only a trader that hangs takes this long, however busy the machine is.
constexpr int patienceMilliseconds = 240'000;
constexpr unsigned mostRuns = 100'000;

} // namespace

int faultSetting(const char* variable, int usual)
{
    return qEnvironmentVariableIsEmpty(variable) ? usual : qEnvironmentVariableIntValue(variable);
}

unsigned faultSeed(int run)
{
    return faultSetting("MORVEL_FAULT_SEED", 1) * mostRuns + run;
}

TraderProcess::TraderProcess(const QString& home, unsigned seed, Role role)
{
    // A file, since a pipe would hold the trader up whenever the test is not reading.
    output.open();
    process.setStandardOutputFile(output.fileName());
    process.start(QCoreApplication::applicationDirPath() + "/fault_trader",
                  {home, QString::number(seed), role == Role::Closer ? "closer" : "waiter"});
    if (!process.waitForStarted(patienceMilliseconds))
        giveUp("did not start");
}

TraderProcess::~TraderProcess()
{
    process.kill();
    process.waitForFinished();
}

QStringList TraderProcess::report() const
{
    QStringList lines = QString::fromUtf8(readFile(output.fileName())).split(u'\n');
    lines.removeLast(); // empty, or not yet written to its end
    return lines;
}

QStringList TraderProcess::linesOf(const QString& step) const
{
    QStringList lines = report();
    lines.removeIf([&](const QString& line) { return !line.startsWith(step); });
    return lines;
}

void TraderProcess::await(const QString& step, int times)
{
    const qsizetype wanted = linesOf(step).size() + times;
    QDeadlineTimer deadline(patienceMilliseconds);
    for (qsizetype seen = 0; seen < wanted;) {
        if (process.waitForFinished(1) || process.state() != QProcess::Running)
            giveUp("has ended");
        if (const qsizetype count = linesOf(step).size(); std::exchange(seen, count) != count)
            deadline.setRemainingTime(patienceMilliseconds);
        if (deadline.hasExpired())
            giveUp("does not report " + step);
    }
}

void TraderProcess::kill()
{
    process.kill();
    process.waitForFinished(patienceMilliseconds);
    if (process.exitStatus() != QProcess::CrashExit || process.exitCode() != SIGKILL)
        giveUp("had ended before its kill");
}

void TraderProcess::finish()
{
    process.closeWriteChannel();
    if (!process.waitForFinished(patienceMilliseconds) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != EXIT_SUCCESS)
        giveUp("did not end well");
}

void TraderProcess::giveUp(const QString& reason)
{
    const QStringList lines = report();
    const QString lastLines = lines.last(std::min<qsizetype>(lines.size(), 5)).join(u'\n');
    throw std::runtime_error(QString("fault_trader %1 %2\n%3\n%4")
                                 .arg(process.arguments().join(u' '), reason, lastLines, process.readAllStandardError())
                                 .toStdString());
}

} // namespace morvel
