#include "core/db/lines_alike.h"

#include "core/db/rows_alike.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <new>
#include <optional>
#include <ranges>
#include <string_view>

namespace morvel {

namespace {

/// How `BillClasses::bound` keeps the bills: by their place from the first key on, or each with its key.
enum class Keys : char { Close, Apart };

constexpr int cellCount = 10;

/// The lines that the aggregate has seen, by the class of their bill and their cells: the class, category, void
/// reason, flag and group, then the stored bits of the quantity, price and rate, and the PLU's bytes.
class ClassCounts {
public:
    /// The bills, the first cell, are read once, with the first line.
    explicit ClassCounts(sqlite3_value** cells)
        : bills(BillClasses::ofBound(
              QByteArrayView(static_cast<const char*>(sqlite3_value_blob(cells[0])), sqlite3_value_bytes(cells[0]))))
    {
    }

    void add(sqlite3_value** cells)
    {
        if (unusual)
            return; // the lines will be read one by one
        if (sqlite3_value_type(cells[1]) != SQLITE_INTEGER) {
            unusual = true;
            return;
        }
        const int billClass = bills.of(sqlite3_value_int64(cells[1]));
        if (billClass < 0)
            return; // not selected, or another register booked it after the bills were read
        Kinds::Key key{quint64(billClass)};
        for (std::size_t cell = 3; cell < 7; ++cell) {
            const std::optional<qint64> integer = integerIn(cells[cell]);
            if (!integer) {
                unusual = true;
                return;
            }
            key[cell - 2] = quint64(*integer);
        }
        for (std::size_t cell = 7; cell < 10; ++cell) {
            const std::optional<double> number = numberIn(cells[cell]);
            if (!number) {
                unusual = true;
                return;
            }
            key[cell - 2] = std::bit_cast<quint64>(*number);
        }
        std::string_view plu;
        if (const int type = sqlite3_value_type(cells[2]); type == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(cells[2]));
            if (!bytes)
                throw std::bad_alloc(); // SQLite had no memory for the text
            plu = std::string_view(bytes, std::size_t(sqlite3_value_bytes(cells[2])));
        } else if (type != SQLITE_NULL) { // which reads as an empty text
            unusual = true;
            return;
        }
        const Kinds::Kind& kind = kinds.add(key, plu);
        // Other texts may read as the program reads them in ways of their own.
        if (kind.count == 1 &&
            std::ranges::any_of(plu, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }))
            unusual = true;
    }

    QByteArray said() const
    {
        QByteArray bytes(1, char(unusual ? Said::ReadOneByOne : Said::Counted));
        if (unusual)
            return bytes;
        kinds.forEach([&](const Kinds::Kind& kind) {
            appendBytesOf(bytes, qint32(kind.text.size()));
            bytes.append(kind.text.data(), qsizetype(kind.text.size()));
            for (const quint64 number : kind.numbers)
                appendBytesOf(bytes, number);
            appendBytesOf(bytes, kind.count);
        });
        return bytes;
    }

private:
    using Kinds = RowsAlike<8>;

    /// An integer as `Cells::integer` reads it without a detour through `Value`.
    static std::optional<qint64> integerIn(sqlite3_value* cell)
    {
        switch (sqlite3_value_type(cell)) {
        case SQLITE_INTEGER: return sqlite3_value_int64(cell);
        case SQLITE_NULL: return 0;
        default: return std::nullopt;
        }
    }

    /// A number as `Cells::number` reads it without a detour through `Value`.
    static std::optional<double> numberIn(sqlite3_value* cell)
    {
        switch (sqlite3_value_type(cell)) {
        case SQLITE_FLOAT: return sqlite3_value_double(cell);
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(cell));
        case SQLITE_NULL: return 0.0;
        default: return std::nullopt;
        }
    }

    BillClasses bills;
    Kinds kinds;
    bool unusual = false;
};

} // namespace

BillClasses::BillClasses(const std::vector<std::pair<Id, int>>& classes)
{
    if (classes.empty())
        return;
    const auto [first, last] = std::ranges::minmax(classes | std::views::keys);
    if (static_cast<double>(last - first) + 1 <= 2.0 * static_cast<double>(classes.size())) {
        firstKey = first;
        byPlace.assign(static_cast<std::size_t>(last - first + 1), -1);
        for (const auto& [id, number] : classes)
            byPlace[static_cast<std::size_t>(id - first)] = number;
        return;
    }
    byKey.reserve(classes.size());
    byKey.insert(classes.begin(), classes.end());
}

std::optional<std::pair<Id, Id>> BillClasses::closeKeys() const
{
    if (byPlace.empty())
        return std::nullopt;
    return std::pair{firstKey, firstKey + static_cast<Id>(byPlace.size()) - 1};
}

Value BillClasses::bound() const
{
    QByteArray bytes(1, char(byPlace.empty() ? Keys::Apart : Keys::Close));
    if (byPlace.empty()) {
        bytes.reserve(1 + qsizetype(byKey.size() * (sizeof(Id) + sizeof(qint32))));
        for (const auto& [id, number] : byKey) {
            appendBytesOf(bytes, id);
            appendBytesOf(bytes, qint32(number));
        }
    } else {
        bytes.reserve(1 + qsizetype(sizeof(Id) + byPlace.size() * sizeof(qint32)));
        appendBytesOf(bytes, firstKey);
        for (const int number : byPlace)
            appendBytesOf(bytes, qint32(number));
    }
    return Value::fromVariant(QVariant(bytes));
}

BillClasses BillClasses::ofBound(QByteArrayView view)
{
    const QByteArray bytes = QByteArray::fromRawData(view.data(), view.size());
    BytesReader reader(bytes);
    BillClasses classes;
    if (reader.atEnd())
        return classes;
    if (reader.next<Keys>() == Keys::Apart) {
        while (!reader.atEnd()) {
            const Id id = reader.next<Id>();
            classes.byKey.emplace(id, reader.next<qint32>());
        }
        return classes;
    }
    classes.firstKey = reader.next<Id>();
    classes.byPlace.reserve(std::size_t(bytes.size()) / sizeof(qint32));
    while (!reader.atEnd())
        classes.byPlace.push_back(reader.next<qint32>());
    return classes;
}

void addLinesAlikeFunction(sqlite3* handle)
{
    sqlite3_create_function(handle, "lines_alike", cellCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                            CountingAggregate<ClassCounts>::step, CountingAggregate<ClassCounts>::end);
}

std::optional<std::vector<LinesOfClass>> linesOfClassesIn(const Value& said)
{
    std::vector<LinesOfClass> lines;
    if (said.isNull())
        return lines;
    const QByteArray bytes = said.variant().toByteArray();
    BytesReader reader(bytes);
    if (reader.next<Said>() != Said::Counted)
        return std::nullopt;
    while (!reader.atEnd()) {
        LinesOfClass counted;
        counted.plu = reader.text(reader.next<qint32>());
        counted.billClass = static_cast<int>(reader.next<quint64>());
        counted.category = qint64(reader.next<quint64>());
        counted.voidReason = qint64(reader.next<quint64>());
        counted.voided = qint64(reader.next<quint64>());
        counted.group = qint64(reader.next<quint64>());
        counted.quantity = std::bit_cast<double>(reader.next<quint64>());
        counted.price = std::bit_cast<double>(reader.next<quint64>());
        counted.rate = std::bit_cast<double>(reader.next<quint64>());
        counted.lines = reader.next<qint64>();
        lines.push_back(std::move(counted));
    }
    return lines;
}

} // namespace morvel
