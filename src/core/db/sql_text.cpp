#include "core/db/sql_text.h"

namespace morvel {

namespace {

constexpr std::size_t keysPerList = 32;

} // namespace

QString keyListMarks(std::size_t keys)
{
    return '(' + QString(", ?").repeated(qsizetype(keys)).mid(2) + ')';
}

QString numberByKeyMarks(std::size_t keys)
{
    return QString(" WHEN ? THEN CAST(? AS DOUBLE PRECISION)").repeated(qsizetype(keys));
}

QString textByKeyMarks(std::size_t keys)
{
    return QString(" WHEN ? THEN CAST(? AS TEXT)").repeated(qsizetype(keys));
}

namespace {

void inKeyLists(const Values& keys, const Value& filler, const std::function<void(const Values&)>& use)
{
    for (std::size_t first = 0; first < keys.size(); first += keysPerList) {
        const std::size_t left = keys.size() - first;
        std::size_t places = 4;
        while (places < left && places < keysPerList)
            places *= 2;
        Values list;
        list.reserve(places);
        for (std::size_t index = first; index < first + places; ++index)
            list.push_back(index < keys.size() ? keys[index] : filler);
        use(list);
    }
}

} // namespace

void inKeyLists(const std::vector<Id>& keys, const std::function<void(const Values&)>& use)
{
    inKeyLists(Values(keys.begin(), keys.end()), Id(-1), use);
}

void inKeyLists(const Values& keys, const std::function<void(const Values&)>& use)
{
    if (!keys.empty())
        inKeyLists(keys, keys.front(), use);
}

QString likeStartingWith(const QString& text)
{
    return QString(text).replace("!", "!!").replace("%", "!%").replace("_", "!_") + u'%';
}

QString likeContaining(const QString& text)
{
    return u'%' + likeStartingWith(text);
}

} // namespace morvel
