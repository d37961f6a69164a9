#include "bench_register.h"
#include "closings.h"
#include "office.h"
#include "painting.h"
#include "processes.h"
#include "relay.h"
#include "support/core/scratch_database.h"
#include "taps.h"
#include "tills.h"
#include "trade.h"

#include <QCommandLineParser>

#include <iostream>

using namespace morvel;

namespace {

/// A register's program folder and, on PostgreSQL, its database, with so many closed days of trade.
class Restaurant {
public:
    Restaurant(const QString& folder, bool onServer, int days, bool keep = false)
        : home(folder), server(onServer ? std::make_unique<ScratchDatabase>() : nullptr), keep(keep)
    {
        BenchRegister reg(home);
        reg.setUp(server ? std::optional(server->source()) : std::nullopt);
        reg.start();
        recordPatternDay(reg);
        addClosedDays(reg, days);
    }

    ~Restaurant()
    {
        if (keep)
            (void)server.release(); // its database stays on the server for the next run's tasks
    }

    const QString home;

private:
    std::unique_ptr<ScratchDatabase> server;
    bool keep;
};

/// Where the registers find their server, in the form that start_postgres exports.
constexpr const char* serverVariable = "MORVEL_TEST_ODBC";
constexpr int tillRounds = 11;

struct Plan {
    QString folder;
    bool onServer;
    int days;
    int rounds;
    int delay; ///< milliseconds for each answer of the server
    bool trace;
    QStringList groups; ///< none for all
    bool keep;          ///< the history and its database stay after the run

    bool begins(const char* group) const
    {
        const bool wanted = groups.isEmpty() || groups.contains(group);
        if (wanted)
            printProgress(group);
        return wanted;
    }
};

/// Puts the relay between the registers and their server, before any register connects.
std::unique_ptr<Relay> startRelay()
{
    const QString connection = qEnvironmentVariable(serverVariable);
    const int port = Relay::portOf(connection);
    if (port == 0)
        throw std::runtime_error(std::string(serverVariable) + " names no port of a server");
    auto relay = std::make_unique<Relay>(port);
    qputenv(serverVariable, Relay::rerouted(connection, relay->port()).toUtf8());
    return relay;
}

void measureAll(const Plan& plan)
{
    const std::unique_ptr<Relay> relay = plan.delay > 0 ? startRelay() : nullptr;
    printProgress("booking the history");
    const Restaurant plain(plan.folder + "/plain", plan.onServer, 0);
    const Restaurant history(plan.folder + "/history", plan.onServer, plan.days, plan.keep);
    const bool tillsWanted = plan.onServer && (plan.groups.isEmpty() || plan.groups.contains("tills"));
    const std::unique_ptr<Tills> tills = tillsWanted ? std::make_unique<Tills>(plan.folder + "/tills") : nullptr;
    if (relay) {
        relay->setDelay(std::chrono::milliseconds(plan.delay));
        printFigure("round_trip_delay_ms", plan.delay);
    }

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
        if (plan.begins("taps")) {
            Floor floor(plan.folder + "/floor", plan.onServer ? &without.db() : nullptr);
            measureTaps(without, with, floor, plan.rounds);
        }
        if (plan.begins("closing"))
            measureClosings(without, with);
    }
    if (tills && plan.begins("tills"))
        tills->measure(tillRounds);
    if (plan.begins("memory"))
        measureMemory(history.home);
    if (plan.begins("office"))
        measureOffice(history.home); // last, as it adds closed days to the history
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false;default.warning=false");
    PaintMeter application(argc, argv);

    const QCommandLineOption days("days", "The length of the history.", "N", QString::number(daysPerYear));
    const QCommandLineOption postgres("postgres", "Use the server that MORVEL_TEST_ODBC names.");
    const QCommandLineOption rounds("rounds", "How often the waiter's round is played.", "N", "101");
    const QCommandLineOption delay("delay", "Hold each answer of the server so long, as a restaurant's network does.",
                                   "MS", "0");
    const QCommandLineOption trace("trace", "Write the statements of each tap without the history to stderr.");
    const QCommandLineOption only(
        "only", "One of start, export, taps, closing, tills, memory, office; may be repeated.", "GROUP");
    const QCommandLineOption keep("keep", "Keep the history in FOLDER/history, and on the server its database.");
    QCommandLineOption child("child", {}, "TASK");
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({days, postgres, rounds, delay, trace, only, keep, child});
    parser.addPositionalArgument("FOLDER", "An empty folder for the registers.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    const QString folder = parser.positionalArguments().first();
    if (parser.value(delay).toInt() > 0 && !parser.isSet(postgres)) {
        std::cerr << "bench: --delay needs --postgres\n";
        return EXIT_FAILURE;
    }
    try {
        if (parser.isSet(child))
            runChildTask(parser.value(child), folder);
        else
            measureAll({folder, parser.isSet(postgres), parser.value(days).toInt(), parser.value(rounds).toInt(),
                        parser.value(delay).toInt(), parser.isSet(trace), parser.values(only), parser.isSet(keep)});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
