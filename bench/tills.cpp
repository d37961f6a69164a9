#include "tills.h"

#include "bench_register.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "support/core/scratch_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <iostream>
#include <list>
#include <ranges>
#include <thread>

// The parent starts the tills and waits until each has booked its bill and says "ready". It then names a moment a
// little ahead, as nanoseconds of the steady clock, which all processes of the machine share. Each till taps the pay
// key at that moment and answers with the milliseconds from it until its receipt spooled, then books the next bill.

namespace morvel {
namespace {

constexpr int tillCount = 12;
constexpr int firstTill = 2; ///< the one that set the database up is the first register
constexpr int linesPerBill = 10;
/// Enough for every till to be waiting on its input when the moment comes.
constexpr std::chrono::milliseconds leadTime(200);
constexpr int patienceMilliseconds = 600'000;

QString readAnswer(QProcess& till)
{
    while (!till.canReadLine()) {
        if (!till.waitForReadyRead(patienceMilliseconds))
            throw std::runtime_error("a till does not answer");
    }
    return QString::fromUtf8(till.readLine()).trimmed();
}

void copyInto(const QDir& from, const QDir& to, const QString& name)
{
    if (!QFile::copy(from.filePath(name), to.filePath(name)))
        throw std::runtime_error("cannot copy " + name.toStdString());
}

} // namespace

Tills::Tills(const QString& folder) : server(std::make_unique<ScratchDatabase>())
{
    const QString office = folder + "/office";
    {
        BenchRegister first(office);
        first.setUp(server->source());
        first.start();
    }
    // The registers of one restaurant share the key file, as the PINs are hashed with it.
    const QDir officeData(office + "/data");
    for (int number = firstTill; number < firstTill + tillCount; ++number) {
        const QString home = QString("%1/till-%2").arg(folder).arg(number);
        const QDir data(home + "/data");
        QDir().mkpath(data.path());
        for (const QString& name : officeData.entryList({"*.ini", "cipher.key"}, QDir::Files))
            copyInto(officeData, data, name);
        Settings(data.filePath("config.ini"))
            .SetINIValues({{setting::KassenID, QString::number(number)}, {setting::DBNetzwerk, "1"}});
        homes << home;
    }
}

Tills::~Tills() = default;

namespace {

struct TillProcess {
    QProcess process;
    bool ready = false;
};

/// Has the first so many tills pay at the same moment. Returns the time until the last receipt spooled.
double payTogether(std::list<TillProcess>& tills, std::size_t count)
{
    const auto paying = tills | std::views::take(count);
    for (TillProcess& till : paying) {
        if (!std::exchange(till.ready, true) && readAnswer(till.process) != "ready")
            throw std::runtime_error("a till is not ready");
    }
    const Instant moment = instantNow() + leadTime;
    const QByteArray told = QByteArray::number(qint64(moment.time_since_epoch().count())) + '\n';
    // QProcess keeps what is written until its own wait; unsent, the moment would reach each till only once the
    // one before had answered.
    for (TillProcess& till : paying)
        till.process.write(told);
    for (TillProcess& till : paying) {
        if (!till.process.waitForBytesWritten(patienceMilliseconds))
            throw std::runtime_error("a till does not listen");
    }
    double slowest = 0;
    for (TillProcess& till : paying) {
        bool answered = false;
        slowest = std::max(slowest, readAnswer(till.process).toDouble(&answered));
        if (!answered)
            throw std::runtime_error("a till has failed to pay");
        till.ready = false;
    }
    return slowest;
}

} // namespace

void Tills::measure(int rounds)
{
    std::list<TillProcess> tills;
    for (const QString& home : homes) {
        QProcess& till = tills.emplace_back().process;
        till.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        till.start(QCoreApplication::applicationFilePath(), {"--child", "till", home});
    }
    // One till alone takes turns with all twelve, so that the machine's load weighs on both alike.
    Samples all;
    Samples one;
    for (int round = 0; round < rounds; ++round) {
        all.add(payTogether(tills, tills.size()));
        one.add(payTogether(tills, 1));
    }
    for (TillProcess& till : tills) {
        till.process.closeWriteChannel();
        if (!till.process.waitForFinished(patienceMilliseconds) || till.process.exitCode() != EXIT_SUCCESS)
            throw std::runtime_error("a till did not end well");
    }
    printFigure("tills_12_pay_ms", all.median());
    printFigure("tills_1_pay_ms", one.median());
    printFigure("tills_12_over_1", all.median() / one.median());
}

void serveTill(const QString& home)
{
    BenchRegister reg(home);
    reg.start();
    reg.logIn(headWaiterPin);
    const int table = reg.services().settings.GetINIValue(setting::KassenID).toInt() - firstTill + 1;
    for (std::string line;;) {
        reg.openTable(table);
        for (int booked = 1; booked <= linesPerBill; ++booked)
            reg.book(booked);
        reg.tap("cmdRechnung");
        std::cout << "ready" << std::endl;
        if (!std::getline(std::cin, line))
            return;
        const Instant moment{std::chrono::steady_clock::duration(std::stoll(line))};
        std::this_thread::sleep_until(moment);
        const double late = millisecondsBetween(moment, instantNow());
        reg.tap("cmdBonPrint");
        const double spooled = late + reg.untilSpooled().milliseconds;
        reg.expectMessages(0);
        std::cout << spooled << std::endl;
        reg.tap("btnPic1");
    }
}

} // namespace morvel
