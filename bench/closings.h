#pragma once

namespace morvel {

class BenchRegister;

/// Closes periods of 1,000 and 10,000 bills in turn and prints the figures. Both registers are on the table map.
void measureClosings(BenchRegister& plain, BenchRegister& history);

} // namespace morvel
