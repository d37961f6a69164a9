#pragma once

namespace morvel {

class BenchRegister;
class Floor;

/// Leads from the login to the table map late on a busy day: its bills are booked, and most tables are taken.
void prepareEvening(BenchRegister& reg);

/// Serves tables on both registers in turn, tap by tap, and prints what the waiter waits for and what each tap of the
/// register without the history painted; the floor takes its turn after each booking and payment of that register.
/// Then pays a few bills of 30 lines.
void measureTaps(BenchRegister& plain, BenchRegister& history, Floor& floor, int rounds);

} // namespace morvel
