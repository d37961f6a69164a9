#pragma once

#include "app/application.h"
#include "core/db/database.h"
#include "figures.h"
#include "floor.h"
#include "painting.h"
#include "printing/devices/system_ports.h"
#include "printing/devices/system_spooler.h"
#include "support/core/test_clock.h"
#include "support/widgets/preset_dialogs.h"

namespace morvel {

/// Of the sample restaurant's staff.
inline constexpr const char* headWaiterPin = "3333";
inline constexpr const char* administratorPin = "2222";

/// What a tap took.
struct TapCost {
    double milliseconds = 0;
    DurableWork work;
    Traffic traffic;         ///< what the register asked of its database
    qint64 networkTrips = 0; ///< what the relay saw of it, if there is one
    Painting painting;
};

/// The whole program on a lasting program folder, with its real TSE and spooler; only clock and dialogs are the
/// tests'. Whatever goes otherwise than expected throws, so that no error message is ever timed.
class BenchRegister : private Spooler {
public:
    explicit BenchRegister(const QString& home);

    /// Makes a new folder the sample restaurant with 30 operators, on the server's database when one is given.
    void setUp(const std::optional<DatabaseSource>& server);

    /// Runs the start-up until the login is painted.
    void start();
    /// Returns what the last key took.
    TapCost logIn(const QString& pin);

    /// From the finger on the key until the screen is painted anew.
    TapCost tap(const QString& key);
    /// The last tap as far as its first print job.
    TapCost untilSpooled() const;

    /// Opens a table of the first floor plan, on the keys of the starters.
    TapCost openTable(int table);
    /// Books one of the starters as the order's line of that number, from 1.
    TapCost book(int line);

    /// Writes each statement to standard error from now on, the taps' names and what they painted between them.
    void traceStatements();

    /// On a server, each tap from now on also counts the rows it writes there, for its floor; that takes a while.
    void countWrites(bool counting) { countingWrites = counting; }

    /// Expects that many messages since the last call.
    void expectMessages(int count);
    void expectShown(const QString& control);

    QWidget* window() { return &app.window(); }
    Services& services() { return app.services(); }
    Database& db() { return services().db; }
    QString tseCounterFile();

    TestClock clock;
    PresetDialogs dialogs;

private:
    bool submit(const QString& printer, const QByteArray& job) override;
    qint64 signaturesSoFar();
    static void tracePainting(const Painting& painting);

    SystemSpooler spooler;
    SystemPorts ports;
    Instant tapped;
    DurableWork beforeTap;
    Traffic trafficBeforeTap;
    qint64 networkTripsBeforeTap = 0;
    qint64 serverMark = 0;
    bool tracing = false;
    bool countingWrites = false;
    std::optional<TapCost> spooled;

public:
    Application app; // last: it refers to all the others
};

} // namespace morvel
