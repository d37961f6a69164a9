// Plays random, repeatable days in the sample restaurant and compares every closing with a tally of its own.

#include "simulation/day.h"
#include "simulation/stage.h"
#include "support/core/headless.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <filesystem>
#include <iostream>

using namespace morvel;
using namespace morvel::simulation;

namespace {

constexpr int trailShown = 25;

struct Options {
    quint64 seed = 0;
    int days = 0;
    int bills = 0;
    QString out;
    bool wantsEveryAction = false;
};

Options readOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays days in the sample restaurant and checks their closings and the export.");
    parser.addHelpOption();
    parser.addOptions({{"seed", "The same seed plays the same days.", "N", "1"},
                       {"days", "How many days.", "D", "1"},
                       {"bills", "About so many bills a day.", "B", "150"},
                       {"out", "A new or empty folder that is left as the program folder, also after a fault.", "DIR"},
                       {"every-action", "Fail when an action never ran."}});
    parser.process(QCoreApplication::arguments());
    bool seedIsNumber = false;
    const Options options{parser.value("seed").toULongLong(&seedIsNumber), parser.value("days").toInt(),
                          parser.value("bills").toInt(), parser.value("out"), parser.isSet("every-action")};
    if (!seedIsNumber || options.days < 1 || options.bills < 1 || !parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
    return options;
}

void printClosing(std::size_t number, Tally tally)
{
    std::cout << "closing " << number << ": " << tally.bills << " bills";
    for (const Vat vat : {Vat::General, Vat::Reduced, Vat::NotTaxable})
        std::cout << ", " << qPrintable(money(tally.gross[vat])) << " at " << percentOf(vat) << " %";
    std::cout << ", drawer " << qPrintable(money(tally.drawer())) << std::endl;
}

/// Gives the number of actions that never ran.
int printCounts(const Dice& dice)
{
    int missed = 0;
    for (const auto& [name, count] : dice.counts) {
        std::cout << qPrintable(QString("%1  %2").arg(count, 6).arg(name)) << (count == 0 ? "  (NEVER RAN)\n" : "\n");
        missed += count == 0 ? 1 : 0;
    }
    return missed;
}

bool play(Stage& stage, const Options& options)
{
    try {
        std::size_t printed = 0;
        for (int day = 1; day <= options.days; ++day) {
            playDay(stage, options.bills, day == options.days);
            for (; printed < stage.ledger.closings.size(); ++printed)
                printClosing(printed + 1, stage.ledger.closings[printed]);
        }
        return printCounts(stage.dice) == 0 || !options.wantsEveryAction;
    } catch (const std::exception& failure) {
        const QStringList& trail = stage.dice.trail;
        std::cerr << "The last actions, by " << stage.waiter->name << " on "
                  << qPrintable(stage.clock.now().toString(Qt::ISODate)) << ":\n  "
                  << qPrintable(trail.last(std::min<qsizetype>(trail.size(), trailShown)).join("\n  "))
                  << "\nFAULT: " << failure.what() << "\nLast message: " << qPrintable(stage.dialogs.last().prompt)
                  << std::endl;
        snapshot(stage.window(), "simulation_fault");
        return false;
    }
}

void keepProgramFolder(Stage& stage, const QString& folder)
{
    stage.takePrints();
    stage.app.reset();
    QDir().mkpath(folder);
    std::filesystem::copy(stage.home.path().toStdString(), folder.toStdString(),
                          std::filesystem::copy_options::recursive);
}

} // namespace

int main(int argc, char** argv)
{
    useNoDisplay();
    const QApplication application(argc, argv);
    const Options options = readOptions();
    try {
        if (!options.out.isEmpty() &&
            !QDir(options.out).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            fault(options.out + " is not empty; nothing was changed.");
        Stage stage(options.seed);
        const bool agrees = play(stage, options);
        if (!options.out.isEmpty())
            keepProgramFolder(stage, options.out);
        std::cout << "seed " << options.seed << (agrees ? ": passed" : ": FAILED") << std::endl;
        return agrees ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
