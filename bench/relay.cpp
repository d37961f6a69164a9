#include "relay.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <vector>

namespace morvel {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<qint64> roundTrips = 0;

const QRegularExpression portPattern("(^|;)\\s*Port\\s*=\\s*(\\d+)", QRegularExpression::CaseInsensitiveOption);

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

void withoutNagle(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool sendAll(int socket, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

} // namespace

/// One connection of a register: its requests go straight on, the server's answers wait in a queue until due.
struct Relay::Link {
    Link(int client, int server, const std::atomic<std::chrono::milliseconds>& heldFor)
        : client(client), server(server), heldFor(heldFor)
    {
        threads.emplace_back([this] { forwardRequests(); });
        threads.emplace_back([this] { receiveAnswers(); });
        threads.emplace_back([this] { deliverAnswers(); });
    }

    ~Link()
    {
        end();
        for (std::thread& thread : threads)
            thread.join();
        ::close(client);
        ::close(server);
    }

    void end()
    {
        ::shutdown(client, SHUT_RDWR);
        ::shutdown(server, SHUT_RDWR);
        const std::lock_guard lock(mutex);
        ended = true;
        arrived.notify_all();
    }

    void forwardRequests()
    {
        char buffer[16384];
        for (ssize_t size; (size = ::recv(client, buffer, sizeof buffer, 0)) > 0;) {
            awaiting = true;
            if (!sendAll(server, buffer, std::size_t(size)))
                break;
        }
        end();
    }

    void receiveAnswers()
    {
        std::vector<char> buffer(65536);
        for (ssize_t size; (size = ::recv(server, buffer.data(), buffer.size(), 0)) > 0;) {
            if (awaiting.exchange(false))
                ++roundTrips;
            const std::lock_guard lock(mutex);
            answers.push_back({Clock::now() + heldFor.load(), {buffer.data(), buffer.data() + size}});
            arrived.notify_all();
        }
        // What has arrived is still delivered; the delivery ends the link.
        const std::lock_guard lock(mutex);
        serverDone = true;
        arrived.notify_all();
    }

    void deliverAnswers()
    {
        std::unique_lock lock(mutex);
        while (!ended) {
            if (answers.empty()) {
                if (serverDone)
                    break;
                arrived.wait(lock);
                continue;
            }
            const Clock::time_point due = answers.front().due;
            if (Clock::now() < due) {
                arrived.wait_until(lock, due);
                continue;
            }
            const std::vector<char> data = std::move(answers.front().data);
            answers.pop_front();
            lock.unlock();
            const bool sent = sendAll(client, data.data(), data.size());
            lock.lock();
            if (!sent)
                break;
        }
        lock.unlock();
        end();
    }

    struct Answer {
        Clock::time_point due;
        std::vector<char> data;
    };

    const int client;
    const int server;
    const std::atomic<std::chrono::milliseconds>& heldFor;
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Answer> answers;
    bool serverDone = false;
    bool ended = false;
    std::atomic<bool> awaiting = false; ///< the register has sent something that the server has not answered yet
    std::vector<std::thread> threads;
};

Relay::Relay(int serverPort) : serverPort(serverPort)
{
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, 64) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the relay cannot listen on loopback");
    listeningPort = ntohs(address.sin_port);
    acceptor = std::thread([this] { accept(); });
}

Relay::~Relay()
{
    ::shutdown(listener, SHUT_RDWR);
    acceptor.join();
    ::close(listener);
    const std::lock_guard lock(linksMutex);
    links.clear();
}

void Relay::accept()
{
    for (int client; (client = ::accept(listener, nullptr, nullptr)) >= 0;) {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(serverPort);
        if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            if (server >= 0)
                ::close(server);
            continue; // the register sees a server that is not there
        }
        withoutNagle(client);
        withoutNagle(server);
        const std::lock_guard lock(linksMutex);
        links.push_back(std::make_unique<Link>(client, server, heldFor));
    }
}

qint64 Relay::roundTripsSoFar()
{
    return roundTrips;
}

int Relay::portOf(const QString& connection)
{
    const QRegularExpressionMatch match = portPattern.match(connection);
    return match.hasMatch() ? match.captured(2).toInt() : 0;
}

QString Relay::rerouted(const QString& connection, int port)
{
    const QRegularExpressionMatch match = portPattern.match(connection);
    if (!match.hasMatch())
        return {};
    return QString(connection).replace(match.capturedStart(2), match.capturedLength(2), QString::number(port));
}

} // namespace morvel
