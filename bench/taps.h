#pragma once

namespace morvel {

class BenchRegister;
class Floor;

/// Serves tables on both registers in turn, tap by tap, and prints what the waiter waits for. Both start at the login
/// and end on the table map. The floors are left out without `floor`: a server's syncs cannot be counted here.
void measureTaps(BenchRegister& plain, BenchRegister& history, Floor* floor);

} // namespace morvel
