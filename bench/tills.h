#pragma once

#include <QString>

#include <memory>

namespace morvel {

class ScratchDatabase;

/// Twelve registers on one server, each a process of the bench's own, as the race of the faults' tests starts them.
class Tills {
public:
    /// Sets their folders up in this one, on a new database of the server; best while the network is quick.
    explicit Tills(const QString& folder);
    ~Tills();

    /// All pay a bill of 10 lines at the same moment, so often: prints the median time until the last receipt
    /// spools, `tills_12_pay_ms`.
    void measure(int rounds);

private:
    std::unique_ptr<ScratchDatabase> server;
    QStringList homes;
};

/// What each such process does, told by its standard input; see tills.cpp.
void serveTill(const QString& home);

} // namespace morvel
