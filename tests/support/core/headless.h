#pragma once

namespace morvel {

/// Makes Qt work without a display, and without remarks about that. Call it before the application is made.
void useNoDisplay();

} // namespace morvel
