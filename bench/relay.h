#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace morvel {

/// A forwarder on loopback between the registers and their database server that holds each answer of the server
/// for a while, as a restaurant's network does. What the registers send goes on at once.
class Relay {
public:
    /// Listens on a free port of 127.0.0.1 and forwards to that port there.
    explicit Relay(int serverPort);
    ~Relay();

    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int port() const { return listeningPort; }

    /// From now on for new answers; none at first, so that setting up is quick.
    void setDelay(std::chrono::milliseconds delay) { heldFor = delay; }

    /// Points the ODBC connection string at the relay instead of the server, or returns "" if it names no port.
    static QString rerouted(const QString& connection, int port);
    static int portOf(const QString& connection);

    /// How often a register has sent something and then heard from the server, over all relays of this process: the
    /// round trips as the network sees them, however many the driver needs for one statement.
    static qint64 roundTripsSoFar();

private:
    struct Link;

    void accept();

    const int serverPort;
    int listener = -1;
    int listeningPort = 0;
    std::atomic<std::chrono::milliseconds> heldFor{std::chrono::milliseconds(0)};
    std::mutex linksMutex;
    std::list<std::unique_ptr<Link>> links;
    std::thread acceptor;
};

} // namespace morvel
