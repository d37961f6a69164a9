#include "processes.h"

#include "bench_register.h"
#include "core/files.h"
#include "office.h"
#include "support/widgets/ui.h"
#include "tills.h"

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

namespace morvel {
namespace {

constexpr int startRounds = 21;
constexpr int bookings = 5'000;
constexpr int linesPerBill = 10;

struct Answer {
    double value;
    double milliseconds; ///< from the launch
};

} // namespace

QByteArray askChildText(const QString& task, const QString& home)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child", task, home});
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != EXIT_SUCCESS)
        throw std::runtime_error("the task \"" + task.toStdString() + "\" has failed");
    return child.readAll().trimmed();
}

namespace {

Answer askChild(const QString& task, const QString& home)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double milliseconds = millisecondsOf([&] {
        child.start(QCoreApplication::applicationFilePath(), {"--child", task, home});
        child.waitForReadyRead(-1);
    });
    child.waitForFinished(-1);
    bool answered = false;
    const double value = child.readAll().trimmed().toDouble(&answered);
    if (!answered)
        throw std::runtime_error("the task \"" + task.toStdString() + "\" has failed");
    return {value, milliseconds};
}

/// "VmRSS" is this process's resident memory, "VmHWM" its peak.
double megabytesOf(const QByteArray& field)
{
    const QByteArray status = readFile("/proc/self/status");
    return status.mid(status.indexOf(field)).simplified().split(' ').at(1).toDouble() / 1024;
}

double exportJournal(BenchRegister& reg)
{
    const QTemporaryDir target(reg.services().folder.path("export"));
    reg.logIn(administratorPin);
    reg.window()->findChild<QAction*>("mnuDSFinVK")->trigger();
    reg.dialogs.answer("OK");
    reg.tap("cmdExportAll");
    reg.dialogs.answerPath(target.path());
    reg.tap("cmdStart");
    reg.expectMessages(3);
    readFile(target.filePath("index.xml")); // throws unless the export is whole
    return megabytesOf("VmHWM");
}

double serveTables(BenchRegister& reg)
{
    reg.logIn(headWaiterPin);
    for (int booked = 0; booked < bookings; booked += linesPerBill) {
        reg.openTable(1);
        for (int line = 1; line <= linesPerBill; ++line)
            reg.book(line);
        reg.tap("cmdRechnung");
        reg.tap("cmdBonPrint");
    }
    reg.expectMessages(0);
    return megabytesOf("VmRSS");
}

} // namespace

void measureStart(const QString& plain, const QString& history)
{
    Samples with;
    Samples without;
    for (int round = 0; round < startRounds; ++round) {
        without.add(askChild("start", plain).milliseconds);
        with.add(askChild("start", history).milliseconds);
    }
    printWithHistory("start", with, without);
}

void measureExport(const QString& oneDay, const QString& history)
{
    const Answer day = askChild("export", oneDay);
    const Answer year = askChild("export", history);
    printFigure("export_rss_growth", year.value / day.value);
    printFigure("export_rss_mb", year.value);
    printFigure("export_s", year.milliseconds / 1000);
}

void measureMemory(const QString& history)
{
    printFigure("rss_mb", askChild("serve", history).value);
}

void runChildTask(const QString& task, const QString& home)
{
    if (task == "till")
        return serveTill(home);
    if (runOfficeTask(task, home))
        return;
    BenchRegister reg(home);
    reg.start();
    std::cout << (task == "export" ? exportJournal(reg) : task == "serve" ? serveTables(reg) : 0) << std::endl;
}

} // namespace morvel
