#include "office.h"

#include "bench_register.h"
#include "closings.h"
#include "core/files.h"
#include "core/records/closings.h"
#include "core/setting_keys.h"
#include "processes.h"
#include "trade.h"
#include "widgets/office/period_bar.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>

#include <iostream>

namespace morvel {
namespace {

constexpr int officeRounds = 3;
constexpr int monthDays = 28;

/// A report of " &Berichte ", by its menu entry and the key that searches its period.
struct OfficeReport {
    const char* name;
    const char* entry;
    const char* searchKey; ///< none for the month report, which shows whole months
};

constexpr OfficeReport officeReports[] = {
    {"sales", "mnuVerkArt", "imgBBerichtSuche"},
    {"articles", "mnuArtikelbericht", "imgBBerichtSuche"},
    {"operators", "mnuBedienerabr", "imgBBerichtSuche"},
    {"month", "mnuMonat", nullptr},
    {"tables", "mnuTischBericht", "cmdTBSearch"},
    {"levels", "mnuEbenebericht", "cmdTBSearch"},
    {"cashjournal", "mnuKJ", "cmdKJSearch"},
    {"closings", "mnuZJournal", "imgBBerichtSuche"},
    {"voids", "mnuStornobericht", "imgBBerichtSuche"},
    {"protocol", "mnuPProtokoll", "imgBBerichtSuche"},
};

struct Range {
    const char* name;
    int days; ///< that end today
};

constexpr Range ranges[] = {{"day", 1}, {"month", monthDays}, {"year", daysPerYear + 1}};

/// "VmHWM" is this process's peak resident memory.
double peakMegabytes()
{
    const QByteArray status = readFile("/proc/self/status");
    return status.mid(status.indexOf("VmHWM")).simplified().split(' ').at(1).toDouble() / 1024;
}

PeriodBar* shownPeriodBar(BenchRegister& reg)
{
    for (PeriodBar* bar : reg.window()->findChildren<PeriodBar*>())
        if (bar->isVisible())
            return bar;
    throw std::runtime_error("the report shows no period");
}

BenchRegister& officeOf(BenchRegister& reg)
{
    reg.start();
    reg.services().settings.SetINIValue(setting::TischFunktion, "1"); // for the level report
    reg.logIn(administratorPin);
    return reg;
}

/// Prints, for each range, the median time from the search key to the painted report.
void openReport(BenchRegister& reg, const OfficeReport& report)
{
    reg.window()->findChild<QAction*>(report.entry)->trigger();
    reg.expectMessages(0);
    const QDate today = reg.clock.now().date();
    for (const Range& range : ranges) {
        if (!report.searchKey && range.days != monthDays)
            continue;
        Samples samples;
        for (int round = 0; round < officeRounds; ++round) {
            if (report.searchKey) {
                shownPeriodBar(reg)->setPeriod({today.addDays(-range.days).startOfDay(), today.startOfDay()});
                samples.add(reg.tap(report.searchKey).milliseconds);
            } else {
                samples.add(reg.tap("chbWGAbrechnung").milliseconds); // the month computed with its categories
                reg.tap("chbWGAbrechnung");
            }
        }
        reg.expectMessages(0);
        std::cout << samples.median() << ' ';
    }
    std::cout << peakMegabytes() << std::endl;
}

/// Exports closings through the screen's choice and prints the time and the peak memory.
void exportRange(BenchRegister& reg, const QString& range)
{
    const qint64 last = GetNextZAbschlagNr(reg.db()) - 1;
    const qint64 first = range == "closing" ? last : range == "month" ? std::max<qint64>(last - monthDays + 1, 1) : 1;
    const QTemporaryDir target(reg.services().folder.path("export"));
    reg.window()->findChild<QAction*>("mnuDSFinVK")->trigger();
    reg.expectMessages(0);
    reg.window()->findChild<QLineEdit*>("txtVonNr")->setText(QString::number(first));
    reg.window()->findChild<QLineEdit*>("txtBisNr")->setText(QString::number(last));
    reg.dialogs.answerPath(target.path());
    const double milliseconds = reg.tap("cmdExportChosen").milliseconds;
    reg.expectMessages(1);
    readFile(target.filePath("index.xml")); // throws unless the export is whole
    std::cout << milliseconds << ' ' << peakMegabytes() << std::endl;
}

std::vector<double> askFigures(const QString& task, const QString& home)
{
    std::vector<double> figures;
    for (const QByteArray& word : askChildText(task, home).split(' ')) {
        bool isNumber = false;
        figures.push_back(word.toDouble(&isNumber));
        if (!isNumber)
            throw std::runtime_error("the task \"" + task.toStdString() + "\" has failed");
    }
    return figures;
}

/// Ten days of trade that no closing has sealed yet.
void leaveBillsOpen(const QString& history)
{
    BenchRegister reg(history);
    reg.start();
    for (int day = 0; day < 10; ++day)
        addDayOfTrade(reg);
}

/// The head waiter's closing key to the table map.
double closeFromTableMap(BenchRegister& reg)
{
    reg.start();
    reg.logIn(headWaiterPin);
    return closeOpenPeriod(reg).milliseconds;
}

/// Leaves 5,000 bills open on the history and closes them from the table map, then 500.
void measureOfficeClosings(const QString& history)
{
    Samples logins;
    Samples closings;
    Samples small;
    for (int round = 0; round < officeRounds; ++round) {
        leaveBillsOpen(history);
        logins.add(askFigures("login", history).at(0));
        BenchRegister reg(history);
        closings.add(closeFromTableMap(reg));
        addDayOfTrade(reg);
        small.add(closeOpenPeriod(reg).milliseconds);
    }
    printFigure("office_login_5000_ms", logins.median());
    printFigure("closing_5000_ms", closings.median());
    printFigure("closing_500_ms", small.median());
}

} // namespace

void measureOffice(const QString& history)
{
    for (const OfficeReport& report : officeReports) {
        const std::vector<double> figures = askFigures(QString("office:") + report.name, history);
        std::size_t next = 0;
        for (const Range& range : ranges)
            if (report.searchKey || range.days == monthDays)
                printFigure(std::string("office_") + report.name + '_' + range.name + "_ms", figures.at(next++));
        printFigure(std::string("office_") + report.name + "_year_peak_mb", figures.at(next));
    }
    for (const char* range : {"closing", "month", "year"}) {
        const std::vector<double> figures = askFigures(QString("export:") + range, history);
        const std::string name = std::string("export_") + (range == std::string("closing") ? "day" : range);
        printFigure(name + "_ms", figures.at(0));
        printFigure(name + "_peak_mb", figures.at(1));
    }
    measureOfficeClosings(history);
}

bool runOfficeTask(const QString& task, const QString& home)
{
    const QString kind = task.section(':', 0, 0);
    const QString what = task.section(':', 1);
    if (kind != "office" && kind != "export" && kind != "login" && kind != "open" && kind != "closing")
        return false;
    if (kind == "open") {
        leaveBillsOpen(home);
        return true;
    }
    BenchRegister reg(home);
    if (kind == "closing") {
        std::cout << closeFromTableMap(reg) << std::endl;
        return true;
    }
    if (kind == "login") {
        reg.start();
        std::cout << reg.logIn(administratorPin).milliseconds << std::endl;
        reg.expectMessages(0);
        return true;
    }
    officeOf(reg);
    if (kind == "export")
        exportRange(reg, what);
    else
        for (const OfficeReport& report : officeReports)
            if (what == report.name)
                openReport(reg, report);
    return true;
}

} // namespace morvel
