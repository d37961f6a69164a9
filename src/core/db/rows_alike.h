#pragma once

#include "core/db/value.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvel {

/// Nothing more than its count kept for a kind of row.
struct OnlyCounted {};

/// Rows alike and how many of each, as an aggregate of SQLite counts them while the rows go by: each kind of row in
/// one place of an open-addressed table, looked up once for each row. A kind is told by the stored bits of its
/// `Numbers` numbers and the bytes of one text, which may be empty; `Extra` is what else a kind keeps, for the caller
/// to fill.
template <std::size_t Numbers, class Extra = OnlyCounted>
class RowsAlike {
public:
    using Key = std::array<quint64, Numbers>;

    struct Kind {
        Key numbers{};
        std::string text;
        qint64 count = 0; ///< none: the place is free
        Extra extra{};
    };

    /// Counts `rows` rows of the kind that `numbers` and `text` tell, and gives that kind: where it is new, its count
    /// is `rows` and its `extra` the default.
    Kind& add(const Key& numbers, std::string_view text = {}, qint64 rows = 1)
    {
        if (2 * (used + 1) > places.size())
            grow();
        Kind& kind = placeOf(numbers, text);
        if (kind.count == 0) {
            kind.numbers = numbers;
            kind.text.assign(text);
            ++used;
        }
        kind.count += rows;
        return kind;
    }

    /// Each kind counted, in no order.
    template <class Use>
    void forEach(Use use) const
    {
        for (const Kind& kind : places)
            if (kind.count > 0)
                use(kind);
    }

private:
    Kind& placeOf(const Key& numbers, std::string_view text)
    {
        const std::size_t mask = places.size() - 1;
        for (std::size_t at = hashOf(numbers, text) & mask;; at = (at + 1) & mask) {
            Kind& kind = places[at];
            if (kind.count == 0 || (kind.numbers == numbers && kind.text == text))
                return kind;
        }
    }

    void grow()
    {
        std::vector<Kind> before =
            std::exchange(places, std::vector<Kind>(std::max<std::size_t>(64, 2 * places.size())));
        const std::size_t mask = places.size() - 1;
        for (Kind& kind : before) {
            if (kind.count == 0)
                continue;
            std::size_t at = hashOf(kind.numbers, kind.text) & mask;
            while (places[at].count != 0)
                at = (at + 1) & mask;
            places[at] = std::move(kind);
        }
    }

    /// The bytes of a text are few; the bits of an amount lie high, so they are mixed down.
    static std::size_t hashOf(const Key& numbers, std::string_view text)
    {
        quint64 mixed = 0xCBF29CE484222325ULL;
        for (const char byte : text)
            mixed = (mixed ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
        for (const quint64 number : numbers) {
            mixed = (mixed ^ number) * 0x9E3779B97F4A7C15ULL;
            mixed ^= mixed >> 29;
        }
        mixed ^= mixed >> 33;
        mixed *= 0xFF51AFD7ED558CCDULL;
        mixed ^= mixed >> 33;
        return static_cast<std::size_t>(mixed);
    }

    std::vector<Kind> places; ///< as many as a power of two, at most half of them used
    std::size_t used = 0;
};

/// What the value of an aggregate that counts rows alike starts with: whether it counted them, or found a cell that
/// only a reading of each row takes as the program takes it.
enum class Said : char { Counted, ReadOneByOne };

/// The step and the end of an aggregate of SQLite that counts rows alike in a `Counts`: made with the cells of the
/// first row, given each row's cells by `add`, and giving its value, a blob, by `said`. Null for no rows.
template <class Counts>
struct CountingAggregate {
    static void step(sqlite3_context* context, int, sqlite3_value** cells)
    {
        auto** counts = static_cast<Counts**>(sqlite3_aggregate_context(context, sizeof(Counts*)));
        if (!counts)
            return sqlite3_result_error_nomem(context);
        try {
            if (!*counts)
                *counts = new Counts(cells);
            (*counts)->add(cells);
        } catch (const std::bad_alloc&) {
            sqlite3_result_error_nomem(context);
        } catch (const std::exception& error) {
            sqlite3_result_error(context, error.what(), -1);
        }
    }

    static void end(sqlite3_context* context)
    {
        auto** counts = static_cast<Counts**>(sqlite3_aggregate_context(context, 0));
        if (!counts || !*counts)
            return sqlite3_result_null(context);
        const std::unique_ptr<Counts> rows(std::exchange(*counts, nullptr));
        try {
            const QByteArray said = rows->said();
            sqlite3_result_blob(context, said.constData(), int(said.size()), SQLITE_TRANSIENT);
        } catch (const std::bad_alloc&) {
            sqlite3_result_error_nomem(context);
        }
    }
};

/// Writes a number's bytes, for the value of an aggregate that `BytesReader` reads.
template <class Number>
void appendBytesOf(QByteArray& bytes, Number number)
{
    bytes.append(reinterpret_cast<const char*>(&number), qsizetype(sizeof number));
}

/// Reads the numbers and texts that an aggregate wrote with `appendBytesOf`, in their order.
class BytesReader {
public:
    explicit BytesReader(const QByteArray& bytes) : bytes(bytes) {}

    bool atEnd() const { return at >= bytes.size(); }
    qsizetype size() const { return bytes.size(); }

    template <class Number>
    Number next()
    {
        Number number{};
        std::memcpy(&number, bytes.constData() + take(sizeof number), sizeof number);
        return number;
    }

    /// A text of ASCII characters.
    QString text(qint32 size) { return QString::fromLatin1(bytes.constData() + take(std::size_t(size)), size); }

private:
    qsizetype take(std::size_t size)
    {
        if (size > std::size_t(bytes.size() - at))
            throw std::runtime_error("The counts of an aggregate are cut short.");
        return std::exchange(at, at + qsizetype(size));
    }

    const QByteArray& bytes;
    qsizetype at = 0;
};

/// Hands `read` a reader of what a counting aggregate gave, past its first byte; false where the aggregate found a cell
/// that only a reading of each row takes as the program takes it. Null, for no rows, hands nothing.
template <class Read>
bool readCounts(const Value& said, Read read)
{
    if (said.isNull())
        return true;
    const QByteArray bytes = said.variant().toByteArray();
    BytesReader reader(bytes);
    if (reader.next<Said>() != Said::Counted)
        return false;
    read(reader);
    return true;
}

} // namespace morvel
