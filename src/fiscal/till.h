#pragma once

#include "core/services.h"

namespace morvel {

class Signer;

/// What a signed booking works with: `Till till{services, signer};`
struct Till : Services {
    Signer& tse;
};

} // namespace morvel
