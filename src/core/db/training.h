#pragma once

#include "core/db/database_source.h"

namespace morvel {

struct Services;

/// The file that training operators work on, whatever the main database's engine.
DatabaseSource trainingSource(const Services& services);

/// For a training operator's login: gives the training database a fresh copy of the master data, and turns the
/// shared connection and the session to it. Orders and bills of earlier training stay, so that a trainee finds the
/// tables again after logging off. Throws and leaves the register outside training.
void beginTraining(const Services& services);

/// Back to the main database; does nothing outside training. Throws when that cannot be opened, but even then the
/// training database is closed.
void endTraining(const Services& services);

} // namespace morvel
