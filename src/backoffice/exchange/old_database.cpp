#include "backoffice/exchange/old_database.h"

#include "core/failure.h"

#include <QFile>

#include <clocale>
#include <locale.h>
#include <mdbtools.h>

namespace morvel {
namespace {

/// libmdb formats numbers with the C library, whose decimal mark follows the process's locale; this thread reads
/// them with a point while it lives.
class PointForNumbers {
public:
    PointForNumbers() : point(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), before(uselocale(point)) {}
    ~PointForNumbers()
    {
        uselocale(before);
        freelocale(point);
    }
    PointForNumbers(const PointForNumbers&) = delete;
    PointForNumbers& operator=(const PointForNumbers&) = delete;

private:
    locale_t point;
    locale_t before;
};

Value typed(const MdbColumn& column, const char* text, int length)
{
    const QString value = QString::fromUtf8(text, length);
    switch (column.col_type) {
    case MDB_BOOL: return Value(qint64(value == "1" ? 1 : 0));
    case MDB_TEXT:
    case MDB_MEMO: return Value(value);
    default: break;
    }
    if (length == 0)
        return Value();
    switch (column.col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return Value(value.toLongLong());
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: return Value(value.toDouble()); // QString reads a point whatever the locale
    case MDB_DATETIME: return Value(QDateTime::fromString(value, "yyyy-MM-dd HH:mm:ss"));
    default: return Value(value);
    }
}

class JetDatabase : public OldDatabase {
public:
    explicit JetDatabase(MdbHandle* handle) : mdb(handle)
    {
        mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
        if (!mdb_read_catalog(mdb, MDB_TABLE)) {
            mdb_close(mdb); // the destructor does not run for a constructor that throws
            throw Failure(noOldDatabase);
        }
    }
    ~JetDatabase() override { mdb_close(mdb); }
    JetDatabase(const JetDatabase&) = delete;
    JetDatabase& operator=(const JetDatabase&) = delete;

    QStringList tables() override
    {
        QStringList names;
        for (guint i = 0; i < mdb->num_catalog; ++i) {
            const auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry->object_type == MDB_TABLE && !mdb_is_system_table(const_cast<MdbCatalogEntry*>(entry)))
                names << QString::fromUtf8(entry->object_name);
        }
        return names;
    }

    std::vector<Values> read(const QString& table, const QStringList& columns) override
    {
        const PointForNumbers point;
        MdbCatalogEntry* entry = findTable(table);
        std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> definition(mdb_read_table(entry), mdb_free_tabledef);
        if (!definition)
            throw Failure(QString("Die Tabelle %1 kann nicht gelesen werden.").arg(table));
        mdb_read_columns(definition.get());
        mdb_rewind_table(definition.get());

        struct Bound {
            const MdbColumn* column;
            std::vector<char> buffer;
            int length = 0;
        };
        std::vector<Bound> bound(std::size_t(columns.size()));
        for (qsizetype i = 0; i < columns.size(); ++i) {
            Bound& slot = bound[std::size_t(i)];
            slot.column = columnNamed(*definition, table, columns[i]);
            slot.buffer.assign(MDB_BIND_SIZE, '\0');
            const int number = columnNumber(*definition, slot.column);
            mdb_bind_column(definition.get(), number, slot.buffer.data(), &slot.length);
        }
        std::vector<Values> rows;
        while (mdb_fetch_row(definition.get())) {
            Values row;
            for (const Bound& slot : bound)
                row.push_back(typed(*slot.column, slot.buffer.data(), slot.length));
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    MdbCatalogEntry* findTable(const QString& name)
    {
        for (guint i = 0; i < mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry->object_type == MDB_TABLE &&
                QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0)
                return entry;
        }
        throw Failure(QString("In der alten Datenbank fehlt die Tabelle %1.").arg(name));
    }

    static const MdbColumn* columnNamed(const MdbTableDef& definition, const QString& table, const QString& name)
    {
        for (guint i = 0; i < definition.num_cols; ++i) {
            const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(definition.columns, i));
            if (QString::fromUtf8(column->name).compare(name, Qt::CaseInsensitive) == 0)
                return column;
        }
        throw Failure(QString("In der Tabelle %1 der alten Datenbank fehlt die Spalte %2.").arg(table, name));
    }

    static int columnNumber(const MdbTableDef& definition, const MdbColumn* column)
    {
        for (guint i = 0; i < definition.num_cols; ++i) {
            if (g_ptr_array_index(definition.columns, i) == column)
                return int(i) + 1; // libmdb counts from 1
        }
        return 0;
    }

    MdbHandle* mdb;
};

} // namespace

std::unique_ptr<OldDatabase> openJetDatabase(const QString& path)
{
    if (!QFile::exists(path))
        throw Failure(noOldDatabase);
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb)
        throw Failure(noOldDatabase);
    return std::make_unique<JetDatabase>(mdb);
}

} // namespace morvel
