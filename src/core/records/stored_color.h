#pragma once

#include "core/db/value.h"

#include <optional>

namespace morvel {

/// A blue-green-red colour number; nothing where the screen's own colour applies. It is stored as decimal text.
using StoredColor = std::optional<int>;

/// Nothing for an empty column or one that holds no number.
inline StoredColor readColor(const Value& stored)
{
    bool isNumber = false;
    const int color = stored.text().toInt(&isNumber);
    return isNumber ? StoredColor(color) : std::nullopt;
}

/// The text to store.
inline QString colorText(StoredColor color)
{
    return color ? QString::number(*color) : QString("");
}

} // namespace morvel
