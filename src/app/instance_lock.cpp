#include "app/instance_lock.h"

#include "core/failure.h"
#include "core/files.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace morvel {

InstanceLock::InstanceLock(const QString& home)
{
    ensureFolder(home);
    descriptor = ::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw Failure(QString("Der Programmordner \"%1\" kann nicht geöffnet werden.").arg(home));
    // Any other error comes from a file system without locks, which must not keep the register shut.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw Failure("Das Programm ist bereits gestartet.");
    }
}

InstanceLock::~InstanceLock()
{
    ::close(descriptor);
}

} // namespace morvel
