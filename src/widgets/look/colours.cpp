#include "widgets/look/colours.h"

#include <algorithm>
#include <cmath>

namespace morvel {
namespace {

/// The least contrast at which the large type of a key stays legible.
constexpr double leastContrast = 3.5;

double luminance(const QColor& colour)
{
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    const double first = luminance(one) + 0.05;
    const double second = luminance(other) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

} // namespace

qint64 colourNumber(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QColor readableOn(const QColor& face, const QColor& preferred)
{
    if (preferred.isValid() && contrast(face, preferred) >= leastContrast)
        return preferred;
    return contrast(face, colours::white) >= leastContrast ? colours::white : colours::black;
}

QColor complaintColourOn(const QColor& face)
{
    return readableOn(face) == colours::white ? colours::missingValue : colours::danger;
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int start, int end) { return qRound(start + (end - start) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

double contrastOf(const QColor& one, const QColor& other)
{
    return contrast(one, other);
}

QColor fadedText(const QColor& ink, const QColor& paper, double share)
{
    const double least = std::min(textContrast, contrast(ink, paper));
    for (; share > 0; share -= 0.05) {
        if (const QColor faded = blend(ink, paper, share); contrast(faded, paper) >= least)
            return faded;
    }
    return ink;
}

} // namespace morvel
