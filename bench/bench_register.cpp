#include "bench_register.h"

#include "core/audit_log.h"
#include "core/db/connection.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "fiscal/tse/counter_file.h"
#include "relay.h"
#include "support/core/sample.h"
#include "support/widgets/ui.h"
#include "widgets/controls.h"

#include <iostream>

namespace morvel {

using namespace std::chrono_literals;

namespace {

constexpr QSize screenSize(1920, 1080);
constexpr std::size_t staffSize = 30;
constexpr int starters = 5;

} // namespace

BenchRegister::BenchRegister(const QString& home)
    : spooler(ProgramFolder(home)), app(home, {clock, dialogs, *this, ports})
{
}

void BenchRegister::setUp(const std::optional<DatabaseSource>& server)
{
    if (server)
        storeSource(services(), *server);
    OpenDatabase(services());
    loadSample(services());
    for (std::size_t count = activeOperators(db()).size(); count < staffSize; ++count) {
        const QString name = QString("Aushilfe %1").arg(count);
        setPassword(services(), insertOperator(services(), {.login = name, .name = name}),
                    QString::number(7000 + count));
    }
}

void BenchRegister::start()
{
    showScreen(window(), screenSize);
    app.start();
    expectShown("Login");
    expectMessages(0);
}

TapCost BenchRegister::logIn(const QString& pin)
{
    for (const QChar digit : pin)
        tap(QString("cmd") + digit);
    return tap("cmdOK");
}

TapCost BenchRegister::tap(const QString& key)
{
    // The program asks for a restart after 700 refreshes, which would hide whatever grows in a long run.
    services().session.intRefreshCount = 0;
    clock.advance(1s);
    if (!window()->isActiveWindow()) // the other register had its turn
        window()->activateWindow();
    QWidget* target = findControl(window(), key);
    std::cerr << (tracing ? "tap " + key.toStdString() + '\n' : "");
    spooled.reset();
    serverMark = countingWrites ? Floor::serverMark(db()) : 0;
    beforeTap = {syncsSoFar(), signaturesSoFar()};
    trafficBeforeTap = db().traffic();
    networkTripsBeforeTap = Relay::roundTripsSoFar();
    PaintMeter::instance().restart(window());
    tapped = instantNow();
    click(target);
    const double milliseconds = millisecondsBetween(tapped, instantNow());
    // The waiter does not wait for the audit log's rows, and their sync is not counted; but the next tap or floor
    // would otherwise share the disk with them.
    services().audit.flush();
    TapCost cost{milliseconds, DurableWork{syncsSoFar(), signaturesSoFar()} - beforeTap,
                 db().traffic() - trafficBeforeTap, Relay::roundTripsSoFar() - networkTripsBeforeTap,
                 PaintMeter::instance().sinceRestart()};
    if (countingWrites) {
        const DurableWork written = Floor::writtenSince(db(), serverMark);
        for (DurableWork* work : {&cost.work, spooled ? &spooled->work : nullptr}) {
            if (work) {
                work->rows = written.rows;
                work->bytes = written.bytes;
            }
        }
    }
    if (tracing)
        tracePainting(cost.painting);
    return cost;
}

void BenchRegister::tracePainting(const Painting& painting)
{
    std::vector<std::pair<qint64, QString>> widgets;
    for (const auto& [name, pixels] : painting.pixels)
        widgets.emplace_back(pixels, name);
    std::ranges::sort(widgets, std::greater());
    std::cerr << "  painted " << int(painting.share * 100) << "% in " << painting.milliseconds << " ms:";
    for (const auto& [pixels, name] : widgets)
        std::cerr << ' ' << name.toStdString() << ' ' << pixels;
    std::cerr << '\n';
}

bool BenchRegister::submit(const QString& printer, const QByteArray& job)
{
    const bool taken = spooler.submit(printer, job);
    if (taken && !spooled) {
        const double milliseconds = millisecondsBetween(tapped, instantNow());
        spooled = {milliseconds,
                   DurableWork{syncsSoFar(), signaturesSoFar()} - beforeTap,
                   db().traffic() - trafficBeforeTap,
                   Relay::roundTripsSoFar() - networkTripsBeforeTap,
                   {}};
    }
    return taken;
}

TapCost BenchRegister::untilSpooled() const
{
    if (!spooled)
        throw std::runtime_error("nothing was printed");
    return *spooled;
}

TapCost BenchRegister::openTable(int table)
{
    const TapCost cost = tap(indexedName("btn", table));
    tap("cmdCat1(1)");
    return cost;
}

TapCost BenchRegister::book(int line)
{
    const TapCost cost = tap(indexedName("cmdArtikel", 1 + line % starters));
    if (rowsOf(window(), "LvWare").size() != line || cost.work.signatures == 0)
        throw std::runtime_error("the booking is not listed or not signed");
    return cost;
}

void BenchRegister::traceStatements()
{
    tracing = true;
    PaintMeter::instance().nameWidgets(true);
    db().observe(
        [](const QString& sql, const Values&) { std::cerr << "  " << sql.simplified().toStdString() << '\n'; });
}

void BenchRegister::expectMessages(int count)
{
    if (const QStringList prompts = dialogs.takePrompts(); prompts.size() != count)
        throw std::runtime_error("unexpected messages: " + prompts.join(" | ").toStdString());
}

void BenchRegister::expectShown(const QString& control)
{
    if (!isShown(window(), control))
        throw std::runtime_error(control.toStdString() + " is not shown");
}

QString BenchRegister::tseCounterFile()
{
    return services().folder.path(services().settings.GetINIValue(setting::Folder) + "/counters");
}

qint64 BenchRegister::signaturesSoFar()
{
    return CounterFile(tseCounterFile()).read().signature;
}

} // namespace morvel
