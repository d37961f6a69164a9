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

struct Plan {
    QString folder;
    bool onServer;
    int days;
    int rounds;
    bool trace;
    QStringList groups; ///< none for all

    bool begins(const char* group) const
    {
        const bool wanted = groups.isEmpty() || groups.contains(group);
        if (wanted)
            printProgress(group);
        return wanted;
    }
};

void measureAll(const Plan& plan)
{
    printProgress("booking the history");
    const Restaurant plain(plan.folder + "/plain", plan.onServer, 0);
    const Restaurant history(plan.folder + "/history", plan.onServer, plan.days);

    if (plan.begins("start"))
        measureStart(plain.home, history.home);
    if (plan.begins("export"))
        measureExport(Restaurant(plan.folder + "/day", plan.onServer, 1).home, history.home);
    {
        BenchRegister without(plain.home);
        BenchRegister with(history.home);
        without.start();
        with.start();
        printFigure("history_lines", with.db().value("SELECT COUNT(*) FROM tbl_vwaren").number());
        prepareEvening(without);
        prepareEvening(with);
        if (plan.trace)
            without.traceStatements();
        Floor floor(plan.folder + "/floor");
        if (plan.begins("taps"))
            measureTaps(without, with, plan.onServer ? nullptr : &floor, plan.rounds);
        if (plan.begins("closing"))
            measureClosings(without, with);
    }
    if (plan.begins("memory"))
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
    const QCommandLineOption rounds("rounds", "How often the waiter's round is played.", "N", "101");
    const QCommandLineOption trace("trace", "Write the statements of each tap without the history to stderr.");
    const QCommandLineOption only("only", "One of start, export, taps, closing, memory; may be repeated.", "GROUP");
    QCommandLineOption child("child", {}, "TASK");
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({days, postgres, rounds, trace, only, child});
    parser.addPositionalArgument("FOLDER", "An empty folder for the registers.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    const QString folder = parser.positionalArguments().first();
    try {
        if (parser.isSet(child))
            runChildTask(parser.value(child), folder);
        else
            measureAll({folder, parser.isSet(postgres), parser.value(days).toInt(), parser.value(rounds).toInt(),
                        parser.isSet(trace), parser.values(only)});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
