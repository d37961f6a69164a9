#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace morvel {

/// One `key=value` of an ODBC connection string.
struct SourceKey {
    QString key;          ///< folded to lower case, as the driver compares keys
    QString value;        ///< as written, braces included
    bool assigned = true; ///< whether the pair has its "=": a key without one is not a key given an empty value

    bool operator==(const SourceKey&) const = default;
};

/// The keys of an ODBC connection string, in their order, read as the driver reads them: pairs split at ";", a value
/// in braces holds ";" and "=" ("}}" is a brace of its own), empty pairs are skipped. A name without "=" is a data
/// source's name, one key "dsn". Nothing when a brace is not closed.
std::optional<QList<SourceKey>> sourceKeys(const QString& name);

/// The value of the key, without its braces; nothing when the name lacks it or can't be read.
std::optional<QString> sourceValue(const QString& name, const QString& key);

/// Whether the two names lead the driver to the same place in the same way: the same keys with the same values in the
/// same order, whatever the case of the keys.
bool isSameSource(const QString& one, const QString& other);

} // namespace morvel
