#pragma once

#include <QString>

namespace morvel {

/// The condition "the column equals ?" for this text, ignoring case. A text without letters, as most PLUs and scanned
/// codes are, is compared as it is, so that the column's index serves it.
inline QString equalsIgnoringCase(const char* column, const QString& text)
{
    return QString(text.toLower() == text.toUpper() ? "%1 = ?" : "fold(%1) = fold(?)").arg(column);
}

} // namespace morvel
