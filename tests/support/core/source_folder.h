#pragma once

namespace morvel {

/// The root of the checkout, for tests that read the sample restaurant.
const char* sourceFolder();

} // namespace morvel
