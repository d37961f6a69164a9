#pragma once

#include "core/db/value.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace morvel {

/// The bits of a part of a key, with 0 and -0 for the same number, as `==` takes them.
template <class Part>
quint64 bitsOfPart(Part part)
{
    if constexpr (std::is_floating_point_v<Part>)
        return std::bit_cast<quint64>(part == 0 ? 0.0 : static_cast<double>(part));
    else
        return static_cast<quint64>(part);
}

/// One hash of all the parts of a key, numbers each, mixed by multiplying: a year of lines is hashed once a line.
template <class... Parts>
std::size_t hashOfAll(const Parts&... parts)
{
    quint64 mixed = 0;
    ((mixed = (mixed ^ bitsOfPart(parts)) * 0x9E3779B97F4A7C15ULL, mixed ^= mixed >> 29), ...);
    return static_cast<std::size_t>(mixed);
}

/// Gives each text of a column a number of its own, in the order they are first read, so that rows alike can be told
/// by numbers. Two cells are the same text where their bytes are, or where `Value` reads them alike.
class TextNumbers {
public:
    int numberOf(const Cells& cells, int column)
    {
        const QByteArrayView bytes = cells.utf8(column);
        // A short text, as a PLU or a method is, is first looked for by its bytes in one word.
        const bool small = !bytes.isNull() && bytes.size() <= qsizetype(sizeof(quint64));
        quint64 word = 0;
        if (small)
            std::memcpy(&word, bytes.data(), static_cast<std::size_t>(bytes.size()));
        Recent& recent = recents[(word * 0x9E3779B97F4A7C15ULL ^ quint64(bytes.size())) >> 58];
        if (small && recent.number >= 0 && recent.word == word && recent.size == bytes.size())
            return recent.number;
        const int number = lookUp(cells, column, bytes);
        if (small)
            recent = {word, bytes.size(), number};
        return number;
    }

    /// That of a text that the program has read already.
    int numberOf(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        return numberOfKey(std::string_view(bytes.constData(), std::size_t(bytes.size())), [&] { return text; });
    }

    const QString& text(int number) const { return texts[static_cast<std::size_t>(number)]; }

private:
    int lookUp(const Cells& cells, int column, QByteArrayView bytes)
    {
        const QString readText = bytes.isNull() ? cells.value(column).text() : QString();
        const QByteArray read = readText.toUtf8();
        const std::string_view key = bytes.isNull() ? std::string_view(read.constData(), read.size())
                                                    : std::string_view(bytes.data(), bytes.size());
        return numberOfKey(key, [&] { return bytes.isNull() ? readText : cells.value(column).text(); });
    }

    /// The number of the text whose UTF-8 is `key`, which `textOf` gives where it is new.
    template <class TextOf>
    int numberOfKey(std::string_view key, TextOf textOf)
    {
        if (const auto found = numbers.find(key); found != numbers.end())
            return found->second;
        const auto number = static_cast<int>(texts.size());
        numbers.emplace(std::string(key), number); // before the cell is read again, which may move its bytes
        texts.push_back(textOf());
        return number;
    }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Recent {
        quint64 word = 0;
        qsizetype size = 0;
        int number = -1;
    };

    std::unordered_map<std::string, int, Hash, std::equal_to<>> numbers;
    std::vector<QString> texts;
    std::array<Recent, 64> recents{};
};

} // namespace morvel
