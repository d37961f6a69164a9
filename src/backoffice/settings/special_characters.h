#pragma once

#include "printing/printer_text.h"

#include <optional>
#include <vector>

// The receipt printer's substitutions of [BON] Sondernzeichen and SZCharcode, as pairs.

namespace morvel {

struct Services;

/// A character and the printer's code for it; the code may be missing in a hand-edited file.
struct SpecialPair {
    int position = 0; ///< from 1
    QString character;
    QString code;
};

std::vector<SpecialPair> specialPairsOf(const SpecialCharacters& lists);
SpecialCharacters joinedSpecialPairs(const std::vector<SpecialPair>& pairs);

/// Which box of a new or changed pair is refused: an empty character, a "|" in it, or a code that is no whole
/// number from 0 to 255 would break or shift every later pair.
enum class SpecialPairRefusal { Character, Code };
std::optional<SpecialPairRefusal> checkSpecialPair(const QString& character, const QString& code);

/// Reads the lists anew and changes the pair at the position, or adds one when there is none; stores both lists
/// at once. Throws when the pair is refused or the settings cannot be written.
void saveSpecialPair(const Services& services, std::optional<int> position, const QString& character,
                     const QString& code);
void deleteSpecialPair(const Services& services, int position);

SpecialCharacters receiptPrinterSpecialCharacters(const Services& services);

} // namespace morvel
