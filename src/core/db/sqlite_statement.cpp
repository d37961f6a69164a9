#include "core/db/sqlite_statement.h"

#include "core/db/link.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>

namespace morvel {

namespace {

template <class Kind>
const Kind& held(const QVariant& content)
{
    return *static_cast<const Kind*>(content.constData());
}

QString textOf(sqlite3_stmt* statement, int column)
{
    // SQLite keeps the text as UTF-8: ASCII, which is nearly all of it, is widened at once, anything else converted
    // by SQLite as it always was, so that a stray byte reads alike.
    const auto* bytes = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (bytes && std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte < 0x80; }))
        return QString::fromLatin1(reinterpret_cast<const char*>(bytes), size);
    const auto* text = static_cast<const QChar*>(sqlite3_column_text16(statement, column));
    return QString(text, sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar)));
}

Value cellOf(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return Value::fromVariant(QVariant(qlonglong(sqlite3_column_int64(statement, column))));
    case SQLITE_FLOAT: return Value::fromVariant(QVariant(sqlite3_column_double(statement, column)));
    case SQLITE_NULL: return {};
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        return Value::fromVariant(QVariant(bytes ? QByteArray(bytes, size) : QByteArray("")));
    }
    default: return Value::fromVariant(QVariant(textOf(statement, column)));
    }
}

/// The cells of the row that a statement stands on. Integers and floats are read as they are, as the values that
/// `cellOf` makes of them would give them; any other cell goes through its value.
class StatementCells final : public Cells {
public:
    explicit StatementCells(sqlite3_stmt* statement) : statement(statement) {}

    Value value(int column) const override { return cellOf(statement, column); }

    qint64 integer(int column) const override
    {
        sqlite3_value* cell = sqlite3_column_value(statement, column); // one call to the statement for both
        return sqlite3_value_type(cell) == SQLITE_INTEGER ? sqlite3_value_int64(cell) : value(column).integer();
    }

    double number(int column) const override
    {
        sqlite3_value* cell = sqlite3_column_value(statement, column);
        switch (sqlite3_value_type(cell)) {
        case SQLITE_FLOAT: return sqlite3_value_double(cell);
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(cell));
        default: return value(column).number();
        }
    }

    QByteArrayView utf8(int column) const override
    {
        if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
            return {};
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? QByteArrayView(text, sqlite3_column_bytes(statement, column)) : QByteArrayView();
    }

private:
    sqlite3_stmt* statement;
};

} // namespace

sqlite3* handleOf(const QSqlDatabase& connection)
{
    const QVariant handle = connection.driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

SqliteStatement::SqliteStatement(sqlite3* handle, const QString& sql) : handle(handle), sql(sql)
{
    const void* rest = nullptr;
    if (sqlite3_prepare16_v3(handle, sql.constData(), static_cast<int>(sql.size() * sizeof(QChar)),
                             SQLITE_PREPARE_PERSISTENT, &statement, &rest) != SQLITE_OK)
        fail();
    if (!statement)
        failEngine("No query", sql);
    const auto* end = sql.constData() + sql.size();
    if (rest && !QStringView(static_cast<const QChar*>(rest), end).trimmed().isEmpty()) {
        sqlite3_finalize(statement); // a constructor that throws runs no destructor
        failEngine("Unable to execute multiple statements at a time", sql);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement);
}

void SqliteStatement::fail() const
{
    failEngine(QString::fromUtf8(sqlite3_errmsg(handle)), sql);
}

void SqliteStatement::bind(const Values& values)
{
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(values.size()))
        failEngine("Parameter count mismatch", sql);
    // A text or blob stays where it is until the bindings are cleared, after the run.
    const auto bindText = [&](int position, const QString& text, sqlite3_destructor_type keep) {
        return sqlite3_bind_text16(statement, position, text.constData(), static_cast<int>(text.size() * sizeof(QChar)),
                                   keep);
    };
    int position = 0;
    for (const Value& value : values) {
        ++position;
        const QVariant& content = value.variant();
        int bound = SQLITE_OK;
        switch (content.typeId()) {
        case QMetaType::QString: bound = bindText(position, held<QString>(content), SQLITE_STATIC); break;
        case QMetaType::LongLong: bound = sqlite3_bind_int64(statement, position, held<qlonglong>(content)); break;
        case QMetaType::Double: bound = sqlite3_bind_double(statement, position, held<double>(content)); break;
        case QMetaType::QByteArray: {
            const QByteArray& bytes = held<QByteArray>(content);
            bound = sqlite3_bind_blob(statement, position, bytes.constData(), static_cast<int>(bytes.size()),
                                      SQLITE_STATIC);
            break;
        }
        // The kinds below come only from the cells of another engine, as a copy brings them over.
        case QMetaType::Int:
        case QMetaType::Bool: bound = sqlite3_bind_int(statement, position, content.toInt()); break;
        case QMetaType::UInt: bound = sqlite3_bind_int64(statement, position, content.toLongLong()); break;
        case QMetaType::QDateTime:
            bound = bindText(position, content.toDateTime().toString(Qt::ISODateWithMs), SQLITE_TRANSIENT);
            break;
        case QMetaType::QTime:
            bound = bindText(position, content.toTime().toString(u"hh:mm:ss.zzz"), SQLITE_TRANSIENT);
            break;
        default:
            bound = content.isNull() ? sqlite3_bind_null(statement, position)
                                     : bindText(position, content.toString(), SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK)
            fail();
    }
}

Row SqliteStatement::readRow()
{
    const int count = sqlite3_column_count(statement);
    if (!names || static_cast<int>(names->size()) != count) { // another process may have changed a table
        Row::Names read;
        read.reserve(count);
        for (int column = 0; column < count; ++column)
            read.push_back(QByteArray(sqlite3_column_name(statement, column)).replace('"', ""));
        names = std::make_shared<const Row::Names>(std::move(read));
    }
    Values cells;
    cells.reserve(count);
    for (int column = 0; column < count; ++column)
        cells.push_back(cellOf(statement, column));
    return Row(names, std::move(cells));
}

template <class Each>
int SqliteStatement::runWith(const Values& values, Each each)
{
    bind(values);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        each();
    if (step != SQLITE_DONE)
        fail();
    const int changed = sqlite3_stmt_readonly(statement) ? 0 : sqlite3_changes(handle);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return changed;
}

int SqliteStatement::run(const Values& values, const RowHandler& use)
{
    return runWith(values, [&] {
        if (use)
            use(readRow());
    });
}

void SqliteStatement::readCells(const Values& values, const CellHandler& use)
{
    const StatementCells cells(statement);
    runWith(values, [&] { use(cells); });
}

} // namespace morvel
