#pragma once

#include <QtGlobal>

namespace morvel {

/// Stored geometry is in twips.
inline constexpr int twipsPerPixel = 15;

/// A length in twips as the nearest whole pixel.
constexpr int pixelsOf(double twips)
{
    return qRound(twips / twipsPerPixel);
}

/// `dblLayoutScale`: how much keys and columns grow in a frame wider than 1024 pixels.
constexpr double layoutScale(int frameWidth)
{
    constexpr double designWidth = 1024;
    return frameWidth > designWidth ? frameWidth / designWidth : 1.0;
}

/// How much captions grow where their keys grow by `layoutScale`: half as fast, so that they stay in proportion.
constexpr double captionScale(double layoutScale)
{
    return (1 + layoutScale) / 2;
}

} // namespace morvel
