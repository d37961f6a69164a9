#pragma once

#include "core/settings.h"

namespace morvel {

/// For the switches of the closing: one that cannot be read counts as on, so a damaged setting drops neither a
/// section of the Z report nor a check.
inline bool isOnOrUnreadable(const Settings& settings, const SettingKey& key)
{
    return settings.number(key, 1) == 1;
}

} // namespace morvel
