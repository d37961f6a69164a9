#include "widgets/look/hyphenation.h"

#include <QFile>
#include <QStringConverter>

#include <hyphen.h>

#include <limits>
#include <memory>
#include <vector>

namespace morvel {
namespace {

constexpr qsizetype shortestPart = 4;
/// How many letters off the middle of the word one more consonant is worth.
constexpr double lettersPerConsonant = 1.5;
constexpr auto germanPatterns = "/usr/share/hyphen/hyph_de_DE.dic";

struct DictionaryFree {
    void operator()(HyphenDict* dictionary) const { hnj_hyphen_free(dictionary); }
};

/// Debian's German patterns, read once; none where the package is missing, and then no word is divided.
HyphenDict* germanDictionary()
{
    static const std::unique_ptr<HyphenDict, DictionaryFree> dictionary(
        QFile::exists(germanPatterns) ? hnj_hyphen_load(germanPatterns) : nullptr);
    return dictionary.get();
}

bool isVowel(QChar letter)
{
    return QStringView(u"aeiouyäöüé").contains(letter.toLower());
}

/// The consonants on both sides of a place: many of them where two words of a compound meet.
qsizetype consonantsAround(const QString& word, qsizetype place)
{
    qsizetype first = place;
    while (first > 0 && !isVowel(word[first - 1]))
        --first;
    qsizetype last = place;
    while (last < word.size() && !isVowel(word[last]))
        ++last;
    return last - first;
}

/// The places after which the patterns allow a hyphen.
std::vector<qsizetype> allowedPlaces(const QString& word)
{
    HyphenDict* dictionary = germanDictionary();
    const QString lower = word.toLower();
    auto latin1 = QStringEncoder(QStringConverter::Latin1);
    const QByteArray bytes = latin1(lower);
    if (!dictionary || latin1.hasError() || bytes.size() != lower.size())
        return {};
    std::vector<char> hyphens(bytes.size() + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    hnj_hyphen_hyphenate2(dictionary, bytes.constData(), int(bytes.size()), hyphens.data(), nullptr, &replacements,
                          &positions, &cuts);
    if (replacements) { // non-standard breaks, which a key caption does without
        for (qsizetype index = 0; index < bytes.size(); ++index)
            free(replacements[index]);
        free(replacements);
        free(positions);
        free(cuts);
    }
    std::vector<qsizetype> places;
    for (qsizetype index = 0; index + 1 < bytes.size(); ++index) {
        if (hyphens[index] & 1)
            places.push_back(index + 1);
    }
    return places;
}

} // namespace

qsizetype hyphenPlace(const QString& word)
{
    qsizetype best = 0;
    double bestMerit = std::numeric_limits<double>::lowest();
    for (const qsizetype place : allowedPlaces(word)) {
        if (std::min(place, word.size() - place) < shortestPart)
            continue;
        const double merit = consonantsAround(word, place) * lettersPerConsonant - qAbs(place - word.size() / 2.0);
        if (merit > bestMerit) {
            best = place;
            bestMerit = merit;
        }
    }
    return best;
}

} // namespace morvel
