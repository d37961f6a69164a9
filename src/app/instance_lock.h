#pragma once

#include <QString>

namespace morvel {

/// Keeps a second instance off a program folder. The lock is the kernel's, on the folder itself,
/// so none is left behind after a crash or a power cut.
class InstanceLock {
public:
    /// Creates a missing folder. Throws when another instance runs on it.
    explicit InstanceLock(const QString& home);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace morvel
