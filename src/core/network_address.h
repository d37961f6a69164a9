#pragma once

#include <QString>

namespace morvel {

/// This computer's address in the network: the first IPv4 address of a running interface other than the loopback;
/// "" when it has none.
QString thisComputersAddress();

} // namespace morvel
