#pragma once

#include <QString>

namespace morvel {

inline constexpr const char* unlimitedValidity = "unbegrenzt";

/// "von 01.12.2026 bis 31.12.2026", without the half whose day is empty.
QString validityText(const QString& firstDay, const QString& lastDay);

} // namespace morvel
