#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

namespace morvel {

/// A count or seed that the environment may set; README.md lists them.
int faultSetting(const char* variable, int usual);

/// The seed of a test's run of that number, different for each number and for each MORVEL_FAULT_SEED.
unsigned faultSeed(int run);

/// A running `fault_trader`. It ends with this object, and by itself should the test die.
class TraderProcess {
public:
    enum class Role { Waiter, Closer };

    TraderProcess(const QString& home, unsigned seed, Role role);
    ~TraderProcess();

    /// What it has reported so far; see Ledger.
    QStringList report() const;

    /// Those of its lines that report this step; all of them for "".
    QStringList linesOf(const QString& step) const;

    /// Waits until it has reported the step so many more times. Throws when it dies or gets stuck.
    void await(const QString& step, int times = 1);

    /// With SIGKILL. Throws when it had ended already.
    void kill();

    /// Lets it leave its table and end. Throws unless it ends well.
    void finish();

private:
    [[noreturn]] void giveUp(const QString& reason);

    QTemporaryFile output;
    QProcess process;
};

} // namespace morvel
