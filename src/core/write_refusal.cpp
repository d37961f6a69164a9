#include "core/write_refusal.h"

#include "core/failure.h"
#include "core/strict_checks.h"

namespace morvel {

void WriteRefusal::check(const QString& what) const
{
    if (!why)
        return;
    if (strictChecks())
        throw ProgramError(what + " was to be written while it refuses: " + *why);
    throw Failure(*why);
}

} // namespace morvel
