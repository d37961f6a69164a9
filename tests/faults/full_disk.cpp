#include "faults/full_disk.h"

#include <cerrno>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace morvel {

FullDisk::FullDisk(int writesLeft) : writesLeft(writesLeft)
{
    present = this;
}

FullDisk::~FullDisk()
{
    present = nullptr;
}

bool FullDisk::refuses(int descriptor)
{
    FullDisk* disk = present;
    struct stat status {};
    if (!disk || descriptor <= STDERR_FILENO || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        disk->writesLeft-- > 0)
        return false;
    errno = ENOSPC;
    return true;
}

} // namespace morvel

// Qt writes with the first, SQLite with the second.

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    return morvel::FullDisk::refuses(descriptor) ? -1 : ::syscall(SYS_write, descriptor, bytes, count);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset)
{
    return morvel::FullDisk::refuses(descriptor) ? -1 : ::syscall(SYS_pwrite64, descriptor, bytes, count, offset);
}
