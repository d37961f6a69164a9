#pragma once

#include <QString>

#include <optional>

namespace morvel {

/// This computer's address in the restaurant's network, as the start page and the register settings show it: the
/// first IPv4 address of a running interface that is not the loopback one, or none.
std::optional<QString> thisComputersAddress();

} // namespace morvel
