#pragma once

namespace morvel {

class BenchRegister;
class Floor;

/// Leads from the login to the table map late on a busy day: its bills are booked, and most tables are taken.
void prepareEvening(BenchRegister& reg);

/// Serves tables on both registers in turn, tap by tap, and prints what the waiter waits for. The floors are left out
/// without `floor`: a server's syncs cannot be counted here. Then pays a few bills of 30 lines.
void measureTaps(BenchRegister& plain, BenchRegister& history, Floor* floor, int rounds);

} // namespace morvel
