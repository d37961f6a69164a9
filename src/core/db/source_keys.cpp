#include "core/db/source_keys.h"

namespace morvel {
namespace {

/// The text inside the braces that open at `start`, and the position after the closing one.
std::optional<std::pair<QString, qsizetype>> bracedValue(const QString& name, qsizetype start)
{
    QString inside;
    for (qsizetype at = start + 1; at < name.size(); ++at) {
        if (name[at] != u'}') {
            inside += name[at];
            continue;
        }
        if (at + 1 < name.size() && name[at + 1] == u'}') {
            inside += u'}';
            ++at;
            continue;
        }
        return std::pair(inside, at + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<SourceKey>> sourceKeys(const QString& name)
{
    if (!name.contains(u'='))
        return QList<SourceKey>{{"dsn", name}};
    QList<SourceKey> keys;
    qsizetype at = 0;
    while (at < name.size()) {
        const qsizetype equals = name.indexOf(u'=', at);
        const qsizetype semicolon = name.indexOf(u';', at);
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            // A pair without "=": what lies before the next ";" is a key without a value.
            const qsizetype end = semicolon < 0 ? name.size() : semicolon;
            if (!name.mid(at, end - at).trimmed().isEmpty())
                keys.push_back({name.mid(at, end - at).toLower(), {}, false});
            at = end + 1;
            continue;
        }
        const QString key = name.mid(at, equals - at).toLower();
        qsizetype end = name.indexOf(u';', equals + 1);
        if (qsizetype valueStart = equals + 1; valueStart < name.size()) {
            while (valueStart < name.size() && name[valueStart] == u' ')
                ++valueStart;
            if (valueStart < name.size() && name[valueStart] == u'{') {
                const auto braced = bracedValue(name, valueStart);
                if (!braced)
                    return std::nullopt;
                end = name.indexOf(u';', braced->second);
            }
        }
        if (end < 0)
            end = name.size();
        keys.push_back({key, name.mid(equals + 1, end - equals - 1)});
        at = end + 1;
    }
    return keys;
}

std::optional<QString> sourceValue(const QString& name, const QString& key)
{
    const std::optional<QList<SourceKey>> keys = sourceKeys(name);
    if (!keys)
        return std::nullopt;
    for (const SourceKey& pair : *keys) {
        if (pair.key.trimmed() != key.toLower())
            continue;
        const QString value = pair.value.trimmed();
        if (value.startsWith(u'{'))
            return bracedValue(value, 0).value_or(std::pair(value, 0)).first;
        return value;
    }
    return std::nullopt;
}

bool isSameSource(const QString& one, const QString& other)
{
    const std::optional<QList<SourceKey>> ones = sourceKeys(one);
    return ones && ones == sourceKeys(other);
}

} // namespace morvel
