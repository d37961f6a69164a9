#pragma once

#include "core/services.h"
#include "core/session.h"

#include <QString>

namespace morvel {

/// The settings screens show the live register's files in training too, but do not write them: the training
/// database is a copy, the settings are not.
inline bool writesNothing(const Services& services)
{
    return services.session.blnTrainingMode;
}

inline const QString trainingReadOnly = "Im Trainingsmodus nur zur Ansicht: die Einstellungen gehören der Kasse.";

} // namespace morvel
