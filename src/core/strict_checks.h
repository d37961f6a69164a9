#pragma once

namespace morvel {

/// Whether the program checks what it otherwise trusts: that an answer it remembers agrees with the database, and
/// that nothing writes a file that refuses to be written. The tests turn it on, so that such a fault throws
/// `ProgramError` in the test that makes it; in use it is off.
bool strictChecks();
void setStrictChecks(bool on);

} // namespace morvel
