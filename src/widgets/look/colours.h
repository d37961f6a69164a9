#pragma once

#include <QColor>

namespace morvel {

/// The colour of a stored colour number, whose bytes are blue, green, red from high to low.
constexpr QColor colourFromNumber(qint64 number)
{
    return {int(number & 0xff), int((number >> 8) & 0xff), int((number >> 16) & 0xff)};
}

/// The number under which a colour is stored.
qint64 colourNumber(const QColor& colour);

/// `preferred` where it can be read on `face`, else black or white, whichever stands out more.
QColor readableOn(const QColor& face, const QColor& preferred = {});

/// The red in which a complaint can be read on `face`.
QColor complaintColourOn(const QColor& face);

/// `from` moved towards `to` by `share` (0 to 1).
QColor blend(const QColor& from, const QColor& to, double share);

/// The contrast between two colours, from 1 to 21.
double contrastOf(const QColor& one, const QColor& other);

/// The least contrast of ordinary text on its background.
inline constexpr double textContrast = 4.5;

/// Text in `ink` faded towards its `paper` by `share`, as placeholder and disabled text are, but never so far that it
/// falls below the contrast of ordinary text where `ink` itself had it.
QColor fadedText(const QColor& ink, const QColor& paper, double share);

/// Colours with a meaning that is the same on every screen and in both colour schemes.
namespace colours {
inline constexpr QColor wrongValue = colourFromNumber(12632319);
inline constexpr QColor missingValue = colourFromNumber(8421631);
inline constexpr QColor accent = colourFromNumber(8868920);
inline constexpr QColor accentSoft = colourFromNumber(11430242);
inline constexpr QColor highlight = colourFromNumber(8438015);
inline constexpr QColor confirm{0x2e, 0x7d, 0x4f};
inline constexpr QColor danger{0xb9, 0x3a, 0x32};
inline constexpr QColor warning{0xd9, 0x82, 0x0b};
inline constexpr QColor chrome{0x22, 0x2b, 0x3a};    ///< title strips, menu bars
inline constexpr QColor veil{0x10, 0x14, 0x1c, 150}; ///< dims what lies below a dialog
inline constexpr QColor white = colourFromNumber(16777215);
inline constexpr QColor lightGrey = colourFromNumber(14737632);
inline constexpr QColor silver = colourFromNumber(12632256);
inline constexpr QColor grey = colourFromNumber(8421504);
inline constexpr QColor darkGrey = colourFromNumber(4210752);
inline constexpr QColor charcoal = colourFromNumber(3158064);
inline constexpr QColor black = colourFromNumber(0);
} // namespace colours

} // namespace morvel
