#include "support/printing/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace morvel {

PseudoTerminal::PseudoTerminal() : farEnd(posix_openpt(O_RDWR | O_NOCTTY))
{
    if (farEnd >= 0 && grantpt(farEnd) == 0 && unlockpt(farEnd) == 0)
        port = ptsname(farEnd);
}

PseudoTerminal::~PseudoTerminal()
{
    if (farEnd >= 0)
        close(farEnd);
}

QByteArray PseudoTerminal::receive(qsizetype count) const
{
    QByteArray bytes;
    pollfd readable{farEnd, POLLIN, 0};
    for (char byte = 0; bytes.size() < count && poll(&readable, 1, 5000) > 0 && read(farEnd, &byte, 1) == 1;)
        bytes += byte;
    return bytes;
}

} // namespace morvel
