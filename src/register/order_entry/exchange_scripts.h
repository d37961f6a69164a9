#pragma once

namespace morvel {

struct Services;

/// Replaces postemp/<register number>.impo for every other register of the network with the SQL statements that
/// bring this register's open tables up to date there, one statement a line. Throws when a file cannot be written.
void writeExchangeScripts(const Services& services);

} // namespace morvel
