#pragma once

#include <span>

namespace morvel {

/// Names one setting of data/config.ini. The constants are in setting_keys.h.
struct SettingKey {
    const char* section;
    const char* key;
    const char* initial = nullptr; ///< written at start-up when the key is missing; none for a key without default
};

std::span<const SettingKey> settingsWithDefaults();

} // namespace morvel
