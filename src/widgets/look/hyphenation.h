#pragma once

#include <QString>

namespace morvel {

/// Where a long German word is best divided on a key: the number of letters before the hyphen, 0 for nowhere.
/// It knows syllables but no dictionary, and so only guesses at the joint of a compound.
qsizetype hyphenPlace(const QString& word);

} // namespace morvel
