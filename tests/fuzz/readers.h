#pragma once

#include <QByteArrayList>
#include <QString>

#include <vector>

namespace morvel {

/// One reader of text that a person may have typed or edited, and what must hold whatever it is given.
struct Reader {
    const char* name;
    QByteArrayList samples;

    /// Gets the input, and a file that holds it. Throws when something does not hold.
    void (*check)(const QByteArray& input, const QString& path);

    /// Inputs that once showed a fault.
    QByteArrayList findings = {};
};

std::vector<Reader> fuzzedReaders();

} // namespace morvel
