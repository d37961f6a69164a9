#include "printing/devices/system_ports.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace morvel {

namespace {

constexpr std::chrono::milliseconds patience{200};

int openCharacterDevice(const QString& path)
{
    // Opened first and then looked at, so that what is checked is what is written to.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

/// A terminal would turn every byte 10 into 13 10, also inside a command.
void switchOffOutputProcessing(int descriptor)
{
    termios mode{};
    if (::tcgetattr(descriptor, &mode) != 0 || !(mode.c_oflag & OPOST))
        return;
    mode.c_oflag &= ~OPOST;
    ::tcsetattr(descriptor, TCSANOW, &mode);
}

bool writeAll(int descriptor, QByteArrayView bytes)
{
    const QDeadlineTimer deadline(patience);
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes = bytes.sliced(written);
            continue;
        }
        if ((written < 0 && errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return false;
        pollfd writable{descriptor, POLLOUT, 0};
        ::poll(&writable, 1, static_cast<int>(deadline.remainingTime()));
    }
    return true;
}

bool hasUnsentBytes(int descriptor)
{
    int count = 0;
    return ::ioctl(descriptor, TIOCOUTQ, &count) == 0 && count > 0;
}

/// Drops what a stalled device has not taken after a moment, which would hold up the close for half a minute.
void closeLine(int descriptor)
{
    const QDeadlineTimer deadline(patience);
    while (hasUnsentBytes(descriptor) && !deadline.hasExpired())
        QThread::msleep(10);
    if (hasUnsentBytes(descriptor))
        ::tcflush(descriptor, TCOFLUSH);
    ::close(descriptor);
}

} // namespace

QString devicePathOf(const QString& port)
{
    QString name = port.trimmed();
    if (name.startsWith(u'/')) // colons inside a path belong to it, as below /dev/serial/by-path
        return name.endsWith(u':') ? name.chopped(1) : name;

    static const QRegularExpression numbered("^(COM|LPT)([1-9][0-9]{0,2})$");
    const QRegularExpressionMatch match = numbered.match(name.remove(u':').toUpper());
    if (!match.hasMatch())
        return {};
    return (match.captured(1) == u"COM" ? "/dev/ttyS" : "/dev/lp") + QString::number(match.captured(2).toInt() - 1);
}

SystemPorts::~SystemPorts()
{
    for (const auto& [path, descriptor] : heldLines)
        closeLine(descriptor);
}

bool SystemPorts::write(const QString& port, const QByteArray& bytes)
{
    const QString path = devicePathOf(port);
    const int descriptor = openCharacterDevice(path);
    if (descriptor < 0)
        return false;

    switchOffOutputProcessing(descriptor);
    const bool written = writeAll(descriptor, bytes);
    if (::isatty(descriptor))
        holdOpen(path, descriptor);
    else
        ::close(descriptor);
    return written;
}

void SystemPorts::holdOpen(const QString& path, int descriptor)
{
    if (const auto [held, isFirst] = heldLines.try_emplace(path, descriptor); !isFirst) {
        ::close(held->second);
        held->second = descriptor;
    }
}

} // namespace morvel
