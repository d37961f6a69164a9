#include "core/db/plu_lines.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvel {

namespace {

/// What the value of `plu_lines` starts with.
enum class Said : char { Counted, ReadOneByOne };

/// The lines that the aggregate has seen, by their PLU's bytes and the stored bits of their quantity and price, each
/// kind of line in one place of a table that is looked up once for each line.
class PluCounts {
public:
    void add(sqlite3_value** cells)
    {
        if (unusual)
            return; // the lines will be read one by one
        const std::optional<double> quantity = numberIn(cells[1]);
        const std::optional<double> price = numberIn(cells[2]);
        if (sqlite3_value_type(cells[0]) != SQLITE_TEXT || !quantity || !price ||
            sqlite3_value_type(cells[3]) != SQLITE_INTEGER) {
            unusual = true;
            return;
        }
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(cells[0]));
        if (!bytes)
            throw std::bad_alloc(); // SQLite had no memory for the text
        const Kind kind{std::string_view(bytes, std::size_t(sqlite3_value_bytes(cells[0]))),
                        std::bit_cast<quint64>(*quantity), std::bit_cast<quint64>(*price)};
        const qint64 id = sqlite3_value_int64(cells[3]);
        if (2 * (used + 1) > places.size())
            grow();
        Slot& slot = slotOf(kind);
        if (slot.count == 0) {
            // Other texts may read as the program reads them in ways of their own.
            if (std::ranges::any_of(kind.plu, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
                unusual = true;
                return;
            }
            slot.plu.assign(kind.plu);
            slot.quantity = kind.quantity;
            slot.price = kind.price;
            slot.firstLine = id;
            ++used;
        }
        ++slot.count;
        slot.firstLine = std::min(slot.firstLine, id);
    }

    QByteArray said() const
    {
        QByteArray bytes(1, char(unusual ? Said::ReadOneByOne : Said::Counted));
        if (unusual)
            return bytes;
        for (const Slot& slot : places) {
            if (slot.count == 0)
                continue;
            append(bytes, qint32(slot.plu.size()));
            bytes.append(slot.plu.data(), qsizetype(slot.plu.size()));
            append(bytes, slot.quantity);
            append(bytes, slot.price);
            append(bytes, slot.count);
            append(bytes, slot.firstLine);
        }
        return bytes;
    }

private:
    struct Kind {
        std::string_view plu;
        quint64 quantity;
        quint64 price;
    };
    struct Slot {
        std::string plu;
        quint64 quantity = 0;
        quint64 price = 0;
        qint64 count = 0; ///< none: the slot is free
        Id firstLine = 0;
    };

    Slot& slotOf(const Kind& kind)
    {
        const std::size_t mask = places.size() - 1;
        for (std::size_t at = place(kind) & mask;; at = (at + 1) & mask) {
            Slot& slot = places[at];
            if (slot.count == 0 || (slot.quantity == kind.quantity && slot.price == kind.price && slot.plu == kind.plu))
                return slot;
        }
    }

    void grow()
    {
        std::vector<Slot> before =
            std::exchange(places, std::vector<Slot>(std::max<std::size_t>(256, 2 * places.size())));
        const std::size_t mask = places.size() - 1;
        for (Slot& slot : before) {
            if (slot.count == 0)
                continue;
            std::size_t at = place({slot.plu, slot.quantity, slot.price}) & mask;
            while (places[at].count != 0)
                at = (at + 1) & mask;
            places[at] = std::move(slot);
        }
    }

    /// The bytes of a PLU are few; the bits of an amount lie high, so they are mixed down.
    static std::size_t place(const Kind& kind)
    {
        quint64 mixed = 0xCBF29CE484222325ULL;
        for (const char byte : kind.plu)
            mixed = (mixed ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
        mixed ^= kind.quantity * 0x9E3779B97F4A7C15ULL ^ kind.price * 0xC2B2AE3D27D4EB4FULL;
        mixed ^= mixed >> 33;
        mixed *= 0xFF51AFD7ED558CCDULL;
        mixed ^= mixed >> 33;
        return std::size_t(mixed);
    }

    /// A number as `Cells::number` reads it without a detour through `Value`.
    static std::optional<double> numberIn(sqlite3_value* cell)
    {
        switch (sqlite3_value_type(cell)) {
        case SQLITE_FLOAT: return sqlite3_value_double(cell);
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(cell));
        default: return std::nullopt;
        }
    }

    template <class Number>
    static void append(QByteArray& bytes, Number number)
    {
        bytes.append(reinterpret_cast<const char*>(&number), qsizetype(sizeof number));
    }

    std::vector<Slot> places; ///< as many as a power of two, at most half of them used
    std::size_t used = 0;
    bool unusual = false;
};

void countPluLine(sqlite3_context* context, int, sqlite3_value** cells)
{
    auto** counts = static_cast<PluCounts**>(sqlite3_aggregate_context(context, sizeof(PluCounts*)));
    if (!counts)
        return sqlite3_result_error_nomem(context);
    try {
        if (!*counts)
            *counts = new PluCounts;
        (*counts)->add(cells);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void sayPluLines(sqlite3_context* context)
{
    auto** counts = static_cast<PluCounts**>(sqlite3_aggregate_context(context, 0));
    if (!counts || !*counts)
        return sqlite3_result_null(context);
    const std::unique_ptr<PluCounts> lines(std::exchange(*counts, nullptr));
    try {
        const QByteArray said = lines->said();
        sqlite3_result_blob(context, said.constData(), int(said.size()), SQLITE_TRANSIENT);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

/// Reads what `PluCounts::said` wrote, from `at` on.
class SaidReader {
public:
    explicit SaidReader(const QByteArray& bytes) : bytes(bytes) {}

    bool atEnd() const { return at >= bytes.size(); }

    template <class Number>
    Number next()
    {
        Number number{};
        std::memcpy(&number, bytes.constData() + take(sizeof number), sizeof number);
        return number;
    }

    QString text(qint32 size) { return QString::fromLatin1(bytes.constData() + take(std::size_t(size)), size); }

private:
    qsizetype take(std::size_t size)
    {
        if (size > std::size_t(bytes.size() - at))
            throw std::runtime_error("The counts of the lines by PLU are cut short.");
        return std::exchange(at, at + qsizetype(size));
    }

    const QByteArray& bytes;
    qsizetype at = 0;
};

} // namespace

void addPluLinesFunction(sqlite3* handle)
{
    sqlite3_create_function(handle, "plu_lines", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, countPluLine,
                            sayPluLines);
}

std::optional<std::vector<PluLineCounts>> pluLinesIn(const Value& said)
{
    std::vector<PluLineCounts> plus;
    if (said.isNull())
        return plus;
    const QByteArray bytes = said.variant().toByteArray();
    SaidReader reader(bytes);
    if (reader.next<Said>() != Said::Counted)
        return std::nullopt;
    std::unordered_map<QString, std::size_t> places;
    while (!reader.atEnd()) {
        const QString plu = reader.text(reader.next<qint32>());
        const LinesAlikeCount alike{
            .quantity = reader.next<double>(), .price = reader.next<double>(), .lines = reader.next<qint64>()};
        const Id firstLine = reader.next<qint64>();
        const auto [found, isNew] = places.try_emplace(plu, plus.size());
        if (isNew)
            plus.push_back({.plu = plu, .firstLine = firstLine, .alike = {}});
        PluLineCounts& counted = plus[found->second];
        counted.firstLine = std::min(counted.firstLine, firstLine);
        counted.alike.push_back(alike);
    }
    return plus;
}

} // namespace morvel
