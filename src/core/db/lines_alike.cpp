#include "core/db/lines_alike.h"

#include "core/db/rows_alike.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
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

constexpr int lineCells = 10;
constexpr int billCells = 9;

/// An integer as `Cells::integer` reads it without a detour through `Value`.
std::optional<qint64> integerIn(sqlite3_value* cell)
{
    switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(cell);
    case SQLITE_NULL: return 0;
    default: return std::nullopt;
    }
}

/// The bytes of a text cell, none for Null, which reads as an empty text, and Null for a cell of another kind.
std::optional<std::string_view> textIn(sqlite3_value* cell)
{
    const int type = sqlite3_value_type(cell);
    if (type == SQLITE_NULL)
        return std::string_view();
    if (type != SQLITE_TEXT)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    if (!bytes)
        throw std::bad_alloc(); // SQLite had no memory for the text
    return std::string_view(bytes, std::size_t(sqlite3_value_bytes(cell)));
}

/// Other texts may read as the program reads them in ways of their own.
bool isAscii(std::string_view text)
{
    return std::ranges::none_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

/// The bills that the aggregate has seen, by their kind, flags and method, with the sums of each class and each bill's
/// class.
class BillCounts {
public:
    explicit BillCounts(sqlite3_value**) {}

    void add(sqlite3_value** cells)
    {
        if (unusual)
            return; // the bills will be read one by one
        std::array<qint64, billCells> numbers{};
        for (std::size_t cell = 0; cell < std::size_t(billCells); ++cell) {
            if (cell == 5)
                continue;
            const std::optional<qint64> integer = integerIn(cells[cell]);
            if (!integer || (cell == 0 && sqlite3_value_type(cells[0]) != SQLITE_INTEGER)) {
                unusual = true;
                return;
            }
            numbers[cell] = *integer;
        }
        const std::optional<std::string_view> method = textIn(cells[5]);
        if (!method) {
            unusual = true;
            return;
        }
        Kinds::Kind& kind =
            kinds.add({quint64(numbers[1]), quint64(numbers[2]), quint64(numbers[3]), quint64(numbers[4])}, *method);
        if (kind.count == 1) {
            if (!isAscii(*method)) {
                unusual = true;
                return;
            }
            kind.extra.place = classes++;
            kind.extra.last = numbers[0];
        }
        kind.extra.last = std::max(kind.extra.last, numbers[0]);
        kind.extra.guests += numbers[6];
        kind.extra.unknownGuests += numbers[7];
        kind.extra.tipUnits += numbers[8];
        bills.emplace_back(numbers[0], kind.extra.place);
    }

    QByteArray said() const
    {
        QByteArray bytes(1, char(unusual ? Said::ReadOneByOne : Said::Counted));
        if (unusual)
            return bytes;
        appendBytesOf(bytes, qint32(classes));
        kinds.forEach([&](const Kinds::Kind& kind) {
            appendBytesOf(bytes, qint32(kind.extra.place));
            appendBytesOf(bytes, qint32(kind.text.size()));
            bytes.append(kind.text.data(), qsizetype(kind.text.size()));
            for (const quint64 number : kind.numbers)
                appendBytesOf(bytes, number);
            for (const qint64 sum :
                 {kind.count, kind.extra.last, kind.extra.guests, kind.extra.unknownGuests, kind.extra.tipUnits})
                appendBytesOf(bytes, sum);
        });
        bytes.reserve(bytes.size() + qsizetype(bills.size() * (sizeof(Id) + sizeof(qint32))));
        for (const auto& [id, place] : bills) {
            appendBytesOf(bytes, id);
            appendBytesOf(bytes, qint32(place));
        }
        return bytes;
    }

private:
    struct Sums {
        int place = 0; ///< in the order the classes were first seen
        qint64 last = 0, guests = 0, unknownGuests = 0, tipUnits = 0;
    };
    using Kinds = RowsAlike<4, Sums>;

    Kinds kinds;
    int classes = 0;
    std::vector<std::pair<Id, int>> bills;
    bool unusual = false;
};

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
        const std::optional<std::string_view> plu = textIn(cells[2]);
        if (!plu) {
            unusual = true;
            return;
        }
        if (kinds.add(key, *plu).count == 1 && !isAscii(*plu))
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

/// The classes of bills and each bill's class, as `BillCounts::said` wrote them.
void readBills(BytesReader& reader, CountedBills& counted)
{
    counted.classes.resize(std::size_t(reader.next<qint32>()));
    for (std::size_t read = 0; read < counted.classes.size(); ++read) {
        BillsOfClass& kind = counted.classes.at(std::size_t(reader.next<qint32>()));
        kind.method = reader.text(reader.next<qint32>());
        for (qint64* number : {&kind.kind, &kind.deposit, &kind.withdrawal, &kind.cash, &kind.bills, &kind.last,
                               &kind.guests, &kind.unknownGuests, &kind.tipUnits})
            *number = reader.next<qint64>();
    }
    counted.bills.reserve(std::size_t(reader.size()) / (sizeof(Id) + sizeof(qint32)));
    while (!reader.atEnd()) {
        const Id id = reader.next<Id>();
        counted.bills.emplace_back(id, reader.next<qint32>());
    }
}

/// The lines alike of each class, as the lines' aggregate wrote them.
void readLines(BytesReader& reader, std::vector<LinesOfClass>& lines)
{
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
}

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
    sqlite3_create_function(handle, "lines_alike", lineCells, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                            CountingAggregate<ClassCounts>::step, CountingAggregate<ClassCounts>::end);
}

void addBillClassesFunction(sqlite3* handle)
{
    sqlite3_create_function(handle, "bill_classes", billCells, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                            CountingAggregate<BillCounts>::step, CountingAggregate<BillCounts>::end);
}

std::optional<CountedBills> billClassesIn(const Value& said)
{
    CountedBills counted;
    if (!readCounts(said, [&](BytesReader& reader) { readBills(reader, counted); }))
        return std::nullopt;
    return counted;
}

std::optional<std::vector<LinesOfClass>> linesOfClassesIn(const Value& said)
{
    std::vector<LinesOfClass> lines;
    if (!readCounts(said, [&](BytesReader& reader) { readLines(reader, lines); }))
        return std::nullopt;
    return lines;
}

} // namespace morvel
