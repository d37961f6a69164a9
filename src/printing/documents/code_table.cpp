#include "printing/documents/code_table.h"

#include <algorithm>

namespace morvel {
namespace {

constexpr char esc = 27;
constexpr char gs = 29;
constexpr char lineFeed = 10;
constexpr int lowestPrintable = 32;
constexpr int highestCode = 255;
constexpr int entriesPerLine = 7;

QByteArray command(char lead, char letter, char value)
{
    return QByteArray() + lead + letter + value;
}

} // namespace

QByteArray codeTable(int first, int last)
{
    first = std::clamp(first, lowestPrintable, highestCode);
    last = std::clamp(last, lowestPrintable, highestCode);

    QByteArray job = command(esc, 'a', 1) + command(esc, '!', 0) + command(esc, '!', 16) + command(esc, 't', 2);
    job += "* ASCII - Code *";
    job += lineFeed;
    job += command(esc, 'd', 1) + QByteArray() + esc + '@' + command(esc, 'a', 0) + command(esc, '!', 0);
    int written = 0;
    for (int code = first; code <= last; ++code) {
        job += '|';
        job += char(code);
        job += '-';
        job += (" " + QByteArray::number(code)).right(3);
        if (++written % entriesPerLine == 0)
            job += lineFeed;
    }
    job += command(esc, 'd', 2) + command(gs, 'V', 66) + char(0);
    return job;
}

} // namespace morvel
