#pragma once

namespace morvel {

class BenchRegister;
struct TapCost;

/// From the closing key of the table map to the table map, the Z report spooled.
TapCost closeOpenPeriod(BenchRegister& reg);

/// Closes periods of 1,000 and 10,000 bills in turn and prints the figures. Both registers are on the table map.
void measureClosings(BenchRegister& plain, BenchRegister& history);

} // namespace morvel
