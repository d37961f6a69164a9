#include "widgets/look/hyphenation.h"

#include <QRegularExpression>

#include <limits>

namespace morvel {
namespace {

constexpr qsizetype shortestPart = 4;
/// How many letters off the middle of the word one more consonant is worth.
constexpr double lettersPerConsonant = 1.5;

} // namespace

qsizetype hyphenPlace(const QString& word)
{
    // The consonants between two vowels; the group is as many of them as can begin a syllable.
    static const QRegularExpression joint("(?<=[aeiouyäöüé])[^aeiouyäöüé]*?"
                                          "(sch[lmnrw]?|s[pt]r?|pf[lr]?|[bfgkp][lr]|[dt]r|kn|zw|c[hk]|[^aeiouyäöüé])"
                                          "(?=[aeiouyäöüé])",
                                          QRegularExpression::CaseInsensitiveOption);
    qsizetype best = 0;
    double bestMerit = std::numeric_limits<double>::lowest();
    for (const QRegularExpressionMatch& found : joint.globalMatch(word)) {
        const qsizetype place = found.capturedStart(1);
        // Consonants crowd where two words meet.
        const double merit = found.capturedLength() * lettersPerConsonant - qAbs(place - word.size() / 2.0);
        if (std::min(place, word.size() - place) >= shortestPart && merit > bestMerit) {
            best = place;
            bestMerit = merit;
        }
    }
    return best;
}

} // namespace morvel
