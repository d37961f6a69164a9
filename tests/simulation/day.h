#pragma once

namespace morvel::simulation {

class Stage;

/// Plays a day from the program's start to the checked closing: lunch on one of floor plan and numbered grid, the
/// evening on the other. The last day ends with an export.
void playDay(Stage& stage, int bills, bool isLast);

} // namespace morvel::simulation
