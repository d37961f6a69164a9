#include "core/db/plu_lines.h"

#include "core/db/rows_alike.h"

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

/// The lines that the aggregate has seen, by their PLU's bytes and the stored bits of their quantity and price, with
/// the first line of each kind.
class PluCounts {
public:
    explicit PluCounts(sqlite3_value**) {}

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
        const std::string_view plu(bytes, std::size_t(sqlite3_value_bytes(cells[0])));
        const qint64 id = sqlite3_value_int64(cells[3]);
        Counts::Kind& kind = kinds.add({std::bit_cast<quint64>(*quantity), std::bit_cast<quint64>(*price)}, plu);
        if (kind.count == 1) {
            // Other texts may read as the program reads them in ways of their own.
            if (std::ranges::any_of(plu, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
                unusual = true;
                return;
            }
            kind.extra.firstLine = id;
        }
        kind.extra.firstLine = std::min(kind.extra.firstLine, id);
    }

    QByteArray said() const
    {
        QByteArray bytes(1, char(unusual ? Said::ReadOneByOne : Said::Counted));
        if (unusual)
            return bytes;
        kinds.forEach([&](const Counts::Kind& kind) {
            appendBytesOf(bytes, qint32(kind.text.size()));
            bytes.append(kind.text.data(), qsizetype(kind.text.size()));
            appendBytesOf(bytes, kind.numbers[0]);
            appendBytesOf(bytes, kind.numbers[1]);
            appendBytesOf(bytes, kind.count);
            appendBytesOf(bytes, kind.extra.firstLine);
        });
        return bytes;
    }

private:
    struct FirstLine {
        Id firstLine = 0;
    };
    using Counts = RowsAlike<2, FirstLine>;

    /// A number as `Cells::number` reads it without a detour through `Value`.
    static std::optional<double> numberIn(sqlite3_value* cell)
    {
        switch (sqlite3_value_type(cell)) {
        case SQLITE_FLOAT: return sqlite3_value_double(cell);
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(cell));
        default: return std::nullopt;
        }
    }

    Counts kinds;
    bool unusual = false;
};

} // namespace

void addPluLinesFunction(sqlite3* handle)
{
    sqlite3_create_function(handle, "plu_lines", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                            CountingAggregate<PluCounts>::step, CountingAggregate<PluCounts>::end);
}

std::optional<std::vector<PluLineCounts>> pluLinesIn(const Value& said)
{
    std::vector<PluLineCounts> plus;
    std::unordered_map<QString, std::size_t> places;
    const bool read = readCounts(said, [&](BytesReader& reader) {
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
    });
    if (!read)
        return std::nullopt;
    return plus;
}

} // namespace morvel
