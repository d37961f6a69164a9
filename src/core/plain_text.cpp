#include "core/plain_text.h"

#include <algorithm>

namespace morvel {

QString oneLine(QString text)
{
    // line feed, vertical tab, form feed, carriage return; next line; line and paragraph separators
    const auto breaks = [](QChar character) {
        const char16_t code = character.unicode();
        return (code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029;
    };
    // A list paints every cell anew: a name without a break is handed back without a copy.
    if (std::none_of(text.cbegin(), text.cend(), breaks))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& character : text) {
        if (breaks(character))
            character = u' ';
    }
    return text;
}

} // namespace morvel
