#include "support/core/jet_file.h"

#include "core/failure.h"

#include <QSaveFile>

#include <cmath>
#include <cstring>

namespace morvel {
namespace {

constexpr int pageSize = 4096;
constexpr int dataPageHeader = 14; // type, free space, owner, row count
constexpr int columnEntrySize = 25;
constexpr int firstColumnEntry = 63;
constexpr quint32 catalogueDefinitionPage = 2;

using Page = QByteArray;

void put16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char((value >> 8) & 0xff);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void put64(QByteArray& bytes, int at, quint64 value)
{
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void append16(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

QByteArray ucs2(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        append16(bytes, c.unicode());
    return bytes;
}

/// Days since 30 December 1899 with the time of day as their fraction, as Jet keeps a date from that day on.
double jetDate(const QDateTime& moment)
{
    const double days = double(QDate(1899, 12, 30).daysTo(moment.date()));
    return days + double(moment.time().msecsSinceStartOfDay()) / 86400000.0;
}

quint64 bitsOf(double number)
{
    quint64 bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return bits;
}

/// The format's fixed cipher over part of the header page.
void rc4(QByteArray& bytes, int from, int length, const QByteArray& key)
{
    unsigned char state[256];
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xff;
        std::swap(state[i], state[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + state[i]) & 0xff;
        std::swap(state[i], state[j]);
        bytes[from + n] = char(static_cast<unsigned char>(bytes[from + n]) ^ state[(state[i] + state[j]) & 0xff]);
    }
}

int typeCode(JetType type)
{
    switch (type) {
    case JetType::Boolean: return 0x01;
    case JetType::Long: return 0x04;
    case JetType::Currency: return 0x05;
    case JetType::Double: return 0x07;
    case JetType::Date: return 0x08;
    case JetType::Text: return 0x0a;
    case JetType::Memo: return 0x0c;
    }
    return 0;
}

bool isFixed(JetType type)
{
    return type != JetType::Text && type != JetType::Memo;
}

/// Bytes a fixed column takes in a row; a boolean lives in the row's null mask alone.
int fixedSize(JetType type)
{
    switch (type) {
    case JetType::Boolean: return 0;
    case JetType::Long: return 4;
    default: return 8;
    }
}

/// Where each column lies in a row.
struct Layout {
    std::vector<int> fixedOffset; ///< from the end of the column count, fixed columns only
    std::vector<int> variableNumber;
    int fixedBytes = 0;
    int variableColumns = 0;

    explicit Layout(const std::vector<JetColumn>& columns)
    {
        for (const JetColumn& column : columns) {
            fixedOffset.push_back(isFixed(column.type) ? fixedBytes : 0);
            variableNumber.push_back(isFixed(column.type) ? 0 : variableColumns);
            if (isFixed(column.type))
                fixedBytes += fixedSize(column.type);
            else
                ++variableColumns;
        }
    }
};

QByteArray encodeRow(const JetTable& table, const Layout& layout, const Values& values)
{
    const auto count = int(table.columns.size());
    if (int(values.size()) != count)
        throw Failure(QString("Eine Zeile der Tabelle %1 hat nicht %2 Werte.").arg(table.name).arg(count));
    QByteArray row(2 + layout.fixedBytes, '\0');
    put16(row, 0, count);
    QByteArray nullMask((count + 7) / 8, '\0');
    std::vector<int> variableStart;
    for (int i = 0; i < count; ++i) {
        const JetType type = table.columns[std::size_t(i)].type;
        const Value& value = values[std::size_t(i)];
        const bool present = type == JetType::Boolean ? value.flag() : !value.isNull();
        if (present)
            nullMask[i / 8] = char(nullMask[i / 8] | (1 << (i % 8)));
        const int at = 2 + layout.fixedOffset[std::size_t(i)];
        if (!isFixed(type)) {
            variableStart.push_back(int(row.size()));
            if (!present)
                continue;
            const QByteArray text = ucs2(value.text());
            if (type == JetType::Memo) {
                QByteArray head(12, '\0');
                put32(head, 0, quint32(text.size()) | 0x80000000u); // kept inside the row
                row.append(head);
            }
            row.append(text);
            continue;
        }
        if (!present)
            continue;
        switch (type) {
        case JetType::Long: put32(row, at, quint32(qint32(value.integer()))); break;
        case JetType::Double: put64(row, at, bitsOf(value.number())); break;
        case JetType::Currency: put64(row, at, quint64(qint64(std::llround(value.number() * 10000.0)))); break;
        case JetType::Date: put64(row, at, bitsOf(jetDate(value.dateTime()))); break;
        default: break;
        }
    }
    if (layout.variableColumns > 0) {
        // the offsets of the variable columns and of their end, last first, then their count
        variableStart.push_back(int(row.size()));
        for (auto offset = variableStart.rbegin(); offset != variableStart.rend(); ++offset)
            append16(row, *offset);
        append16(row, layout.variableColumns);
    }
    row.append(nullMask);
    if (row.size() > pageSize - dataPageHeader - 2)
        throw Failure(QString("Eine Zeile der Tabelle %1 ist für eine Seite zu lang.").arg(table.name));
    return row;
}

/// Rows packed onto data pages, each page a list of rows.
std::vector<std::vector<QByteArray>> packRows(const std::vector<QByteArray>& rows)
{
    std::vector<std::vector<QByteArray>> pages(1);
    int free = pageSize - dataPageHeader;
    for (const QByteArray& row : rows) {
        if (row.size() + 2 > free) {
            pages.emplace_back();
            free = pageSize - dataPageHeader;
        }
        pages.back().push_back(row);
        free -= int(row.size()) + 2;
    }
    return pages;
}

/// A data page: its rows from the page's end downwards, their offsets after the header.
Page dataPage(quint32 owner, const std::vector<QByteArray>& rows)
{
    Page page(pageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 4, owner);
    put16(page, 12, int(rows.size()));
    int end = pageSize;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        end -= int(rows[i].size());
        std::memcpy(page.data() + end, rows[i].constData(), std::size_t(rows[i].size()));
        put16(page, dataPageHeader + 2 * int(i), end);
    }
    put16(page, 2, end - dataPageHeader - 2 * int(rows.size()));
    return page;
}

/// A usage map of type 0: the first page and one bit per page from there.
QByteArray usageMap(quint32 first, int pages)
{
    QByteArray map(5 + (pages + 7) / 8, '\0');
    put32(map, 1, first);
    for (int i = 0; i < pages; ++i)
        map[5 + i / 8] = char(map[5 + i / 8] | (1 << (i % 8)));
    return map;
}

Page definitionPage(const JetTable& table, bool system, quint32 usageMapRow, quint32 freeMapRow)
{
    const Layout layout(table.columns);
    const auto count = int(table.columns.size());
    Page page(firstColumnEntry + columnEntrySize * count, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
    put32(page, 16, quint32(table.rows.size()));
    page[40] = system ? 0x53 : 0x4e;
    put16(page, 41, count);
    put16(page, 43, layout.variableColumns);
    put16(page, 45, count);
    put32(page, 55, usageMapRow);
    put32(page, 59, freeMapRow);
    for (int i = 0; i < count; ++i) {
        const JetType type = table.columns[std::size_t(i)].type;
        const int entry = firstColumnEntry + columnEntrySize * i;
        page[entry] = char(typeCode(type));
        put16(page, entry + 5, i);
        put16(page, entry + 7, layout.variableNumber[std::size_t(i)]);
        put16(page, entry + 9, i);
        if (!isFixed(type))
            put16(page, entry + 11, 0x0409); // sort order
        page[entry + 15] = char(isFixed(type) ? 0x03 : 0x02);
        put16(page, entry + 21, layout.fixedOffset[std::size_t(i)]);
        put16(page, entry + 23, type == JetType::Text ? 510 : type == JetType::Memo ? 0 : fixedSize(type));
    }
    for (const JetColumn& column : table.columns) {
        const QByteArray name = ucs2(column.name);
        append16(page, int(name.size()));
        page.append(name);
    }
    append16(page, 0xffff);
    if (page.size() > pageSize)
        throw Failure(QString("Die Tabelle %1 hat zu viele Spalten für eine Seite.").arg(table.name));
    put32(page, 8, quint32(page.size() - 8));
    page.resize(pageSize, '\0');
    return page;
}

Page headerPage()
{
    Page page(pageSize, '\0');
    page[1] = 0x01;
    std::memcpy(page.data() + 4, "Standard Jet DB", 16);
    put32(page, 0x14, 1); // Jet 4
    put16(page, 0x3c, 1252);
    put32(page, 0x3e, 0); // no page is enciphered
    put16(page, 0x6e, 0x0409);
    put64(page, 0x72, bitsOf(jetDate(QDateTime(QDate(2008, 3, 1), QTime(12, 0)))));
    rc4(page, 0x18, 128, QByteArray("\xC7\xDA\x39\x6B", 4));
    return page;
}

struct Placed {
    const JetTable* table;
    std::vector<std::vector<QByteArray>> pages;
    quint32 definition = 0;
};

} // namespace

void writeJetDatabase(const QString& path, const std::vector<JetTable>& tables)
{
    // page 0 the header, 1 the usage maps, 2 the catalogue's definition and its data; then each table's
    JetTable catalogue{"MSysObjects",
                       {{"Id", JetType::Long},
                        {"ParentId", JetType::Long},
                        {"Name", JetType::Text},
                        {"Type", JetType::Long},
                        {"Flags", JetType::Long},
                        {"LvProp", JetType::Memo}},
                       {}};
    const auto catalogueRow = [](quint32 definition, const QString& name, qint64 flags) {
        return Values{qint64(definition), qint64(0x0F000001), name, 1, flags, Value()};
    };
    catalogue.rows.push_back(catalogueRow(catalogueDefinitionPage, catalogue.name, qint64(qint32(0x80000002u))));
    for (const JetTable& table : tables)
        catalogue.rows.push_back(catalogueRow(0, table.name, 0));

    const auto encoded = [](const JetTable& table) {
        const Layout layout(table.columns);
        std::vector<QByteArray> rows;
        for (const Values& values : table.rows)
            rows.push_back(encodeRow(table, layout, values));
        return packRows(rows);
    };
    std::vector<Placed> placed;
    placed.push_back({&catalogue, encoded(catalogue), catalogueDefinitionPage});
    quint32 next = catalogueDefinitionPage + 1 + quint32(placed.back().pages.size());
    for (const JetTable& table : tables) {
        placed.push_back({&table, encoded(table), next});
        next += 1 + quint32(placed.back().pages.size());
    }
    for (std::size_t i = 1; i < placed.size(); ++i)
        catalogue.rows[i][0] = qint64(placed[i].definition);
    placed.front().pages = encoded(catalogue); // now with the pages of the tables

    std::vector<QByteArray> maps;
    std::vector<Page> file{headerPage(), Page()};
    for (const Placed& table : placed) {
        const auto mapRow = [&](int pages) {
            maps.push_back(usageMap(table.definition + 1, pages));
            return (1u << 8) | quint32(maps.size() - 1); // page 1, row n
        };
        const quint32 used = mapRow(int(table.pages.size()));
        const quint32 free = mapRow(0);
        file.push_back(definitionPage(*table.table, table.table == &catalogue, used, free));
        for (const std::vector<QByteArray>& rows : table.pages)
            file.push_back(dataPage(table.definition, rows));
    }
    file[1] = dataPage(0, maps);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw Failure(QString("%1 kann nicht geschrieben werden.").arg(path));
    for (const Page& page : file)
        out.write(page);
    if (!out.commit())
        throw Failure(QString("%1 kann nicht geschrieben werden.").arg(path));
}

} // namespace morvel
