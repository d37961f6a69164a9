#pragma once

#include <QString>

namespace morvel {

/// Where a long German word is best divided on a key: the number of letters before the hyphen, 0 for nowhere.
/// The places come from the German hyphenation patterns; of these it takes the joint of a compound, where consonants
/// crowd, near the middle of the word.
qsizetype hyphenPlace(const QString& word);

} // namespace morvel
