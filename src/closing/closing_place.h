#pragma once

namespace morvel {

/// Where a closing is made. Run and panel are the same in both places, but for a few points.
enum class ClosingPlace { Register, Office };

} // namespace morvel
