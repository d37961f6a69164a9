#include "mutator.h"

namespace morvel {

namespace {

constexpr int mostMutations = 6;
constexpr int longestPiece = 12;
constexpr int longestInput = 4096;

/// What means something to one reader or another, the limits of number types, and odd encodings.
// clang-format off
const QByteArrayList tokens = {
    "\n", "\r", "\r\n", " ", "\t", "[", "]", "=", ";", "#", "##", "\"", "\\", "\\n", "(", ")", "()", "&H", "|", ",", ".",
    "-", "+", "0", "5", "005", "0x", "e9", "nan", "inf", "255", "256", "65536", "999999999", ",999", "2147483647",
    "4294967296", "9223372036854775807", "%1", QByteArray(1, '\0'), "\x1B", "\x80", "\x85", "\xC3", "\xEF\xBB\xBF",
    "\xC2\xA0", "\xE2\x80\xA8", "\xED\xA0\x80", "ß", "٣", "🍕",
};
// clang-format on

} // namespace

QByteArray Mutator::next()
{
    QByteArray input = samples[below(samples.size())];
    for (qsizetype left = 1 + below(mostMutations); left > 0; --left)
        mutate(input);
    return input.left(longestInput);
}

qsizetype Mutator::below(qsizetype limit)
{
    return static_cast<qsizetype>(random() % limit);
}

QByteArray Mutator::pieceOf(const QByteArray& bytes)
{
    const qsizetype start = below(bytes.size() + 1);
    return bytes.mid(start, 1 + below(longestPiece));
}

void Mutator::mutate(QByteArray& input)
{
    const qsizetype at = below(8) == 0 ? 0 : below(input.size() + 1);
    const QByteArray& token = tokens[below(tokens.size())];
    switch (below(8)) {
    case 0: input.replace(at, 1, QByteArray(1, static_cast<char>(below(256)))); break;
    case 1: input.remove(at, 1 + below(longestPiece)); break;
    case 2: input.truncate(at); break;
    case 3: input.insert(at, pieceOf(samples[below(samples.size())])); break;
    case 4: {
        const QByteArray piece = pieceOf(input);
        input.insert(at, piece.repeated(below(100)));
        break;
    }
    case 5: input.replace(at, 1 + below(2), token); break;
    default: input.insert(at, token); break;
    }
}

} // namespace morvel
