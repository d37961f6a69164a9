#pragma once

namespace morvel {

inline constexpr const char* programName = "Kelvora Morvel";

/// Major, minor and revision. A new database starts at this version.
inline constexpr const char* programVersion = "3.6.22";

} // namespace morvel
