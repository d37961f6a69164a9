// A register without screens, for the tests to kill and to race: fault_trader HOME SEED waiter|closer
// It starts as the program does, trades until its input ends, and reports every step; see ../ledger.h.

#include "app/database_choice.h"
#include "app/instance_lock.h"
#include "app/login.h"
#include "core/clock.h"
#include "core/failure.h"
#include "core/workplace.h"
#include "faults/trader/waiter.h"
#include "fiscal/tse/signer.h"
#include "printing/devices/system_ports.h"
#include "printing/devices/system_spooler.h"
#include "register/order_entry/register.h"

#include <QCoreApplication>

#include <iostream>

#include <poll.h>
#include <unistd.h>

using namespace morvel;

namespace {

constexpr const char* headWaitersPin = "3333";

bool inputHasEnded()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
}

void trade(const QString& home, unsigned seed, bool closesDays)
{
    SystemClock clock;
    SystemSpooler spooler{ProgramFolder(home)};
    SystemPorts ports;
    const InstanceLock lock(home);
    Workplace workplace(home, clock);
    Services& services = workplace.services();
    Devices devices(services, spooler, ports);
    Signer signer(services);
    OpenOrder order;
    Register reg{{services, signer}, devices, order};

    openForWork(services);
    if (const QString problem = signer.CheckTSEAtStart(); !problem.isEmpty())
        throw Failure(problem);
    if (!logIn(services, headWaitersPin))
        throw Failure("the login was refused");

    Waiter waiter(reg, seed, closesDays);
    while (!inputHasEnded()) {
        waiter.visitTable();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (arguments.size() != 4)
            throw Failure("usage: fault_trader HOME SEED waiter|closer");
        trade(arguments[1], arguments[2].toUInt(), arguments[3] == "closer");
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
