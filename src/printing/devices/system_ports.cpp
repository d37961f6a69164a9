#include "printing/devices/system_ports.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace morvel {

namespace {

constexpr std::chrono::milliseconds patience{200};

bool isCharacterDevice(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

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

/// The kernel makes a node for every possible built-in line; only those with a chip behind them say its type.
bool hasUart(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    serial_struct line{};
    const bool answers = ::ioctl(descriptor, TIOCGSERIAL, &line) == 0 && line.type != PORT_UNKNOWN;
    ::close(descriptor);
    return answers;
}

/// The character devices in the folder whose names are the stem and a number, by number.
QStringList numbered(const QString& folder, const QString& stem)
{
    static const QRegularExpression digits("[0-9]+$");
    std::vector<std::pair<int, QString>> found;
    for (const QString& name : QDir(folder).entryList({stem + u'*'}, QDir::System | QDir::Files)) {
        const QString number = name.mid(stem.size());
        if (digits.match(number).capturedLength() == number.size() && !number.isEmpty() &&
            isCharacterDevice(folder + u'/' + name))
            found.emplace_back(number.toInt(), folder + u'/' + name);
    }
    std::ranges::sort(found);
    QStringList paths;
    for (const auto& [number, path] : found)
        paths.append(path);
    return paths;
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

SystemPorts::SystemPorts(QString deviceRoot) : deviceRoot(std::move(deviceRoot)) {}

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

QStringList SystemPorts::available()
{
    QStringList ports = numbered(deviceRoot, "lp") + numbered(deviceRoot + "/usb", "lp") +
                        numbered(deviceRoot, "ttyUSB") + numbered(deviceRoot, "ttyACM");
    for (const QString& line : numbered(deviceRoot, "ttyS"))
        if (hasUart(line))
            ports.append(line);
    return ports;
}

void SystemPorts::holdOpen(const QString& path, int descriptor)
{
    if (const auto [held, isFirst] = heldLines.try_emplace(path, descriptor); !isFirst) {
        ::close(held->second);
        held->second = descriptor;
    }
}

} // namespace morvel
