#pragma once

namespace morvel {

struct Services;

/// Fills a fresh register, on either engine, with the restaurant of examples/restaurant: master data, settings
/// (floor plans on, software TSE, folder printers) and receipt headers. Its README lists operators and PINs.
void loadSample(const Services& services);

} // namespace morvel
