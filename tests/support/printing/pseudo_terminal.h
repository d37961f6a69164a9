#pragma once

#include <QByteArray>
#include <QString>

namespace morvel {

/// A serial line without hardware: the program writes to `port`, and the test reads what arrives at the far end.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isOpen() const { return !port.isEmpty(); }

    /// Up to so many bytes, waiting a few seconds at most for each.
    QByteArray receive(qsizetype count) const;

    QString port;

private:
    int farEnd;
};

} // namespace morvel
