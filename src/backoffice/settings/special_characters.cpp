#include "backoffice/settings/special_characters.h"

#include "core/failure.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {
namespace {

constexpr int highestCode = 255;

void store(const Services& services, const std::vector<SpecialPair>& pairs)
{
    requireRight(services, Right::Settings);
    const SpecialCharacters lists = joinedSpecialPairs(pairs);
    services.settings.SetINIValues({{setting::Sondernzeichen, lists.characters}, {setting::SZCharcode, lists.codes}});
}

} // namespace

std::vector<SpecialPair> specialPairsOf(const SpecialCharacters& lists)
{
    std::vector<SpecialPair> pairs;
    if (lists.characters.isEmpty())
        return pairs;
    const QStringList characters = lists.characters.split(u'|');
    const QStringList codes = lists.codes.split(u'|');
    for (int at = 0; at < characters.size(); ++at)
        pairs.push_back({at + 1, characters[at], codes.value(at)});
    return pairs;
}

SpecialCharacters joinedSpecialPairs(const std::vector<SpecialPair>& pairs)
{
    QStringList characters;
    QStringList codes;
    for (const SpecialPair& pair : pairs) {
        characters << pair.character;
        codes << pair.code;
    }
    return {characters.join(u'|'), codes.join(u'|')};
}

std::optional<SpecialPairRefusal> checkSpecialPair(const QString& character, const QString& code)
{
    if (character.isEmpty() || character.contains(u'|'))
        return SpecialPairRefusal::Character;
    bool whole = !code.trimmed().isEmpty();
    for (const QChar digit : code.trimmed())
        whole = whole && digit.unicode() >= '0' && digit.unicode() <= '9';
    if (!whole || code.trimmed().size() > 3 || code.trimmed().toInt() > highestCode)
        return SpecialPairRefusal::Code;
    return std::nullopt;
}

SpecialCharacters receiptPrinterSpecialCharacters(const Services& services)
{
    return {services.settings.GetINIValue(setting::Sondernzeichen), services.settings.GetINIValue(setting::SZCharcode)};
}

void saveSpecialPair(const Services& services, std::optional<int> position, const QString& character,
                     const QString& code)
{
    if (checkSpecialPair(character, code))
        throw Failure("Korrigieren Sie Ihre Daten!");
    std::vector<SpecialPair> pairs = specialPairsOf(receiptPrinterSpecialCharacters(services));
    const SpecialPair changed{0, character, QString::number(code.trimmed().toInt())};
    if (position && *position >= 1 && *position <= int(pairs.size()))
        pairs[*position - 1] = changed;
    else
        pairs.push_back(changed);
    store(services, pairs);
}

void deleteSpecialPair(const Services& services, int position)
{
    std::vector<SpecialPair> pairs = specialPairsOf(receiptPrinterSpecialCharacters(services));
    if (position < 1 || position > int(pairs.size()))
        return;
    pairs.erase(pairs.begin() + (position - 1));
    store(services, pairs);
}

} // namespace morvel
