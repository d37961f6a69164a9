#pragma once

#include <atomic>

namespace morvel {

/// While it lives, the disk has room for so many more writes of this process to files; the others fail with ENOSPC.
/// It needs no privileges, as the test program's own `write` and `pwrite64` stand before the C library's.
class FullDisk {
public:
    explicit FullDisk(int writesLeft = 0);
    ~FullDisk();

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// Counts a write to the descriptor, and tells whether it must fail.
    static bool refuses(int descriptor);

private:
    static inline std::atomic<FullDisk*> present = nullptr;
    std::atomic<int> writesLeft;
};

} // namespace morvel
