#include "bench_register.h"
#include "closings.h"
#include "processes.h"
#include "support/core/scratch_database.h"
#include "taps.h"
#include "trade.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

using namespace morvel;

namespace {

/// A register's program folder and, on PostgreSQL, its database, with so many closed days of trade.
class Restaurant {
public:
    Restaurant(const QString& folder, bool onServer, int days)
        : home(folder), server(onServer ? std::make_unique<ScratchDatabase>() : nullptr)
    {
        BenchRegister reg(home);
        reg.setUp(server ? std::optional(server->source()) : std::nullopt);
        reg.start();
        recordPatternDay(reg);
        addClosedDays(reg, days);
    }

    const QString home;

private:
    std::unique_ptr<ScratchDatabase> server;
};

void measureAll(const QString& folder, bool onServer, int days)
{
    printProgress("booking the history");
    const Restaurant plain(folder + "/plain", onServer, 0);
    const Restaurant oneDay(folder + "/day", onServer, 1);
    const Restaurant history(folder + "/history", onServer, days);

    printProgress("start-up and export");
    measureStart(plain.home, history.home);
    measureExport(oneDay.home, history.home);
    {
        BenchRegister without(plain.home);
        BenchRegister with(history.home);
        without.start();
        with.start();
        printFigure("history_lines", with.db().value("SELECT COUNT(*) FROM tbl_vwaren").number());
        Floor floor(folder + "/floor");
        printProgress("taps");
        measureTaps(without, with, onServer ? nullptr : &floor);
        printProgress("closings");
        measureClosings(without, with);
    }
    printProgress("5,000 bookings");
    measureMemory(history.home);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false;default.warning=false");
    const QApplication application(argc, argv);

    const QCommandLineOption days("days", "The length of the history.", "N", QString::number(daysPerYear));
    const QCommandLineOption postgres("postgres", "Use the server that MORVEL_TEST_ODBC names.");
    QCommandLineOption child("child", {}, "TASK");
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({days, postgres, child});
    parser.addPositionalArgument("FOLDER", "An empty folder for the registers.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    const QString folder = parser.positionalArguments().first();
    try {
        if (parser.isSet(child))
            runChildTask(parser.value(child), folder);
        else
            measureAll(folder, parser.isSet(postgres), parser.value(days).toInt());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
