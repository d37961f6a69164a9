#include "core/plain_text.h"

namespace morvel {

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& character : text) {
        // line feed, vertical tab, form feed, carriage return; next line; line and paragraph separators
        const char16_t code = character.unicode();
        if ((code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029)
            character = u' ';
    }
    return text;
}

} // namespace morvel
