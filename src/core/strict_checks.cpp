#include "core/strict_checks.h"

#include <atomic>

namespace morvel {

namespace {
std::atomic<bool> checking = false;
} // namespace

bool strictChecks()
{
    return checking;
}

void setStrictChecks(bool on)
{
    checking = on;
}

} // namespace morvel
