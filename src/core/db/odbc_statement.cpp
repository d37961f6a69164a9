#include "core/db/odbc_statement.h"

#include "core/db/link.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>

namespace morvel {

static_assert(sizeof(SQLWCHAR) == sizeof(QChar), "the driver's wide characters are UTF-16, as QString's");

namespace {

/// A text at most this long (in bytes) is bound as a short one, a longer one as a long one, as Qt's driver does.
constexpr qsizetype longestShortText = 254;

template <class Kind>
const Kind& held(const QVariant& content)
{
    return *static_cast<const Kind*>(content.constData());
}

SQLWCHAR* wide(const QString& text)
{
    return reinterpret_cast<SQLWCHAR*>(const_cast<QChar*>(text.constData()));
}

/// The driver's words about what went wrong, each record once, as Qt's driver gives them.
QString diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QString words;
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<SQLWCHAR, SQL_SQLSTATE_SIZE + 1> state{};
        SQLINTEGER nativeCode = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, record, state.data(), &nativeCode, nullptr, 0, &length)))
            break;
        std::vector<SQLWCHAR> buffer(std::size_t(length) + 1);
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, record, state.data(), &nativeCode, buffer.data(),
                                          SQLSMALLINT(buffer.size()), &length)))
            break;
        const QString message = QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()), length);
        if (message != words)
            words += (words.isEmpty() ? "" : " ") + message;
    }
    return words;
}

/// What a failure is reported with when the driver gives no words.
QString orSaid(const QString& words)
{
    return words.isEmpty() ? QString("The driver reports a failure without words") : words;
}

/// The kind of cell that Qt's driver made of a column of this type.
QMetaType::Type kindOf(SQLSMALLINT type, bool isUnsigned)
{
    switch (type) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_FLOAT:
    case SQL_DOUBLE: return QMetaType::Double;
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIT: return isUnsigned ? QMetaType::UInt : QMetaType::Int;
    case SQL_TINYINT: return QMetaType::UInt;
    case SQL_BIGINT: return isUnsigned ? QMetaType::ULongLong : QMetaType::LongLong;
    case SQL_DATE:
    case SQL_TYPE_DATE: return QMetaType::QDate;
    case SQL_TIME:
    case SQL_TYPE_TIME: return QMetaType::QTime;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP: return QMetaType::QDateTime;
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_GUID:
    case SQL_LONGVARCHAR:
    case SQL_REAL: return QMetaType::QString;
    default: return QMetaType::QByteArray;
    }
}

bool isWhole(SQLSMALLINT type)
{
    return type == SQL_SMALLINT || type == SQL_INTEGER || type == SQL_BIT || type == SQL_BIGINT;
}

} // namespace

void* odbcHandleOf(const QSqlDatabase& connection)
{
    const QVariant handle = connection.driver()->handle();
    return *static_cast<SQLHANDLE const*>(handle.constData());
}

struct OdbcStatement::Bound {
    SQLLEN indicator = 0;
    union {
        SQLINTEGER whole;
        SQLUINTEGER wholeUnsigned;
        SQLBIGINT wide;
        SQLUBIGINT wideUnsigned;
        double number;
        unsigned char bit;
        SQL_DATE_STRUCT day;
        SQL_TIME_STRUCT time;
        SQL_TIMESTAMP_STRUCT moment;
    };
    QString text; ///< a value turned into text for the run
};

OdbcStatement::OdbcStatement(void* connection, const QString& sql, bool prepared) : connection(connection), sql(sql)
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement))) {
        statement = nullptr;
        failEngine(orSaid(diagnostics(SQL_HANDLE_DBC, connection)), sql);
    }
    if (prepared && !SQL_SUCCEEDED(SQLPrepareW(statement, wide(sql), SQLINTEGER(sql.size())))) {
        const QString words = diagnostics(SQL_HANDLE_STMT, statement);
        SQLFreeHandle(SQL_HANDLE_STMT, statement); // a constructor that throws runs no destructor
        failEngine(orSaid(words), sql);
    }
}

OdbcStatement::~OdbcStatement()
{
    if (statement)
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

void OdbcStatement::fail() const
{
    QString words = diagnostics(SQL_HANDLE_STMT, statement);
    const QString ofConnection = diagnostics(SQL_HANDLE_DBC, connection);
    if (!ofConnection.isEmpty())
        words = ofConnection + (words.isEmpty() ? "" : " ") + words;
    failEngine(orSaid(words), sql);
}

void OdbcStatement::check(short outcome) const
{
    if (!SQL_SUCCEEDED(outcome) && outcome != SQL_NO_DATA)
        fail();
}

void OdbcStatement::bind(const Values& values)
{
    bound.clear();
    bound.resize(values.size()); // never again while the run lasts: the driver keeps pointers into it
    // From the last to the first: the driver grows its list of parameters to the highest one bound, once instead of
    // with each one.
    for (auto position = SQLUSMALLINT(values.size()); position > 0; --position) {
        const Value& value = values[position - 1];
        Bound& into = bound[position - 1];
        const QVariant& content = value.variant();
        const bool null = value.isNull();
        into.indicator = null ? SQL_NULL_DATA : 0;
        SQLSMALLINT cType = SQL_C_WCHAR;
        SQLSMALLINT sqlType = SQL_WVARCHAR;
        SQLULEN size = 0;
        SQLPOINTER data = nullptr;
        SQLLEN length = 0;
        const auto asText = [&](const QString& text) {
            data = wide(text);
            length = SQLLEN(text.size() * qsizetype(sizeof(SQLWCHAR)));
            sqlType = length > longestShortText ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            if (!null)
                into.indicator = length;
        };
        const auto asNumber = [&](auto& field, auto number, SQLSMALLINT numberType, SQLSMALLINT declared,
                                  SQLULEN digits) {
            field = number;
            cType = numberType, sqlType = declared, size = digits, data = &field;
        };
        switch (null ? QMetaType::QString : content.typeId()) {
        case QMetaType::QString:
            if (!null)
                asText(held<QString>(content));
            else
                data = &into.whole; // never read
            break;
        case QMetaType::LongLong: asNumber(into.wide, held<qlonglong>(content), SQL_C_SBIGINT, SQL_BIGINT, 20); break;
        case QMetaType::ULongLong:
            asNumber(into.wideUnsigned, held<qulonglong>(content), SQL_C_UBIGINT, SQL_BIGINT, 20);
            break;
        case QMetaType::Double: asNumber(into.number, held<double>(content), SQL_C_DOUBLE, SQL_DOUBLE, 15); break;
        case QMetaType::Int: asNumber(into.whole, held<int>(content), SQL_C_SLONG, SQL_INTEGER, 15); break;
        case QMetaType::UInt: asNumber(into.wholeUnsigned, held<uint>(content), SQL_C_ULONG, SQL_NUMERIC, 15); break;
        case QMetaType::Bool:
            into.bit = held<bool>(content) ? 1 : 0;
            cType = SQL_C_BIT, sqlType = SQL_BIT, data = &into.bit;
            break;
        case QMetaType::QByteArray: {
            const QByteArray& bytes = held<QByteArray>(content);
            into.indicator = bytes.size();
            cType = SQL_C_BINARY, sqlType = SQL_LONGVARBINARY, size = SQLULEN(bytes.size());
            data = const_cast<char*>(bytes.constData()), length = bytes.size();
            break;
        }
        case QMetaType::QDate: {
            const QDate day = held<QDate>(content);
            into.day = {SQLSMALLINT(day.year()), SQLUSMALLINT(day.month()), SQLUSMALLINT(day.day())};
            cType = SQL_C_DATE, sqlType = SQL_DATE, data = &into.day;
            break;
        }
        case QMetaType::QTime: {
            const QTime time = held<QTime>(content);
            into.time = {SQLUSMALLINT(time.hour()), SQLUSMALLINT(time.minute()), SQLUSMALLINT(time.second())};
            cType = SQL_C_TIME, sqlType = SQL_TIME, data = &into.time;
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime moment = held<QDateTime>(content);
            const QDate day = moment.date();
            const QTime time = moment.time();
            into.moment = {SQLSMALLINT(day.year()),
                           SQLUSMALLINT(day.month()),
                           SQLUSMALLINT(day.day()),
                           SQLUSMALLINT(time.hour()),
                           SQLUSMALLINT(time.minute()),
                           SQLUSMALLINT(time.second()),
                           SQLUINTEGER(time.msec()) * 1'000'000};
            cType = SQL_C_TIMESTAMP, sqlType = SQL_TIMESTAMP, size = 23, data = &into.moment;
            break;
        }
        default: into.text = content.toString(); asText(into.text);
        }
        check(SQLBindParameter(statement, position, SQL_PARAM_INPUT, cType, sqlType, size, 0, data, length,
                               &into.indicator));
    }
}

void OdbcStatement::execute(const Values& values)
{
    check(SQLFreeStmt(statement, SQL_RESET_PARAMS));
    bind(values);
    check(SQLExecute(statement));
}

void OdbcStatement::executeDirectly()
{
    check(SQLExecDirectW(statement, wide(sql), SQLINTEGER(sql.size())));
}

void OdbcStatement::describe(Shape& known, short columns) const
{
    if (known.names && known.kinds.size() == std::size_t(columns))
        return;
    Row::Names names;
    std::vector<QMetaType::Type> kinds;
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columns); ++column) {
        std::array<SQLWCHAR, 256> name{};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        check(SQLDescribeColW(statement, column, name.data(), SQLSMALLINT(name.size()), &nameLength, &type, &size,
                              &digits, &nullable));
        SQLLEN isUnsigned = SQL_FALSE;
        if (isWhole(type))
            check(SQLColAttributeW(statement, column, SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &isUnsigned));
        const auto length = std::min<qsizetype>(nameLength, qsizetype(name.size()) - 1);
        names.push_back(QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()), length).toUtf8());
        kinds.push_back(kindOf(type, isUnsigned == SQL_TRUE));
    }
    known = {std::make_shared<const Row::Names>(std::move(names)), std::move(kinds)};
}

Value OdbcStatement::readCell(SQLUSMALLINT column, QMetaType::Type kind)
{
    SQLLEN indicator = 0;
    const auto read = [&](SQLSMALLINT cType, auto& into) {
        const SQLRETURN outcome = SQLGetData(statement, column, cType, &into, sizeof(into), &indicator);
        check(outcome);
        return outcome != SQL_NO_DATA && indicator != SQL_NULL_DATA;
    };
    // Read as the driver gives it, then made the kind of cell that Qt's driver made of it.
    const auto number = [&](SQLSMALLINT cType, auto given, auto made) {
        return read(cType, given) ? Value::fromVariant(QVariant(decltype(made)(given))) : Value();
    };
    switch (kind) {
    case QMetaType::Double: return number(SQL_C_DOUBLE, double(), double());
    case QMetaType::Int: return number(SQL_C_SLONG, SQLINTEGER(), int());
    case QMetaType::UInt: return number(SQL_C_ULONG, SQLUINTEGER(), uint());
    case QMetaType::LongLong: return number(SQL_C_SBIGINT, SQLBIGINT(), qlonglong());
    case QMetaType::ULongLong: return number(SQL_C_UBIGINT, SQLUBIGINT(), qulonglong());
    case QMetaType::QDate: {
        SQL_DATE_STRUCT day{};
        return read(SQL_C_DATE, day) ? Value::fromVariant(QVariant(QDate(day.year, day.month, day.day))) : Value();
    }
    case QMetaType::QTime: {
        SQL_TIME_STRUCT time{};
        return read(SQL_C_TIME, time) ? Value::fromVariant(QVariant(QTime(time.hour, time.minute, time.second)))
                                      : Value();
    }
    case QMetaType::QDateTime: {
        SQL_TIMESTAMP_STRUCT moment{};
        if (!read(SQL_C_TIMESTAMP, moment))
            return {};
        return Value::fromVariant(
            QVariant(QDateTime(QDate(moment.year, moment.month, moment.day),
                               QTime(moment.hour, moment.minute, moment.second, int(moment.fraction / 1'000'000)))));
    }
    default: break;
    }
    // A text or bytes come in pieces as long as the buffer: the driver ends each piece of a text with a zero.
    const bool isText = kind == QMetaType::QString;
    std::array<SQLWCHAR, 256> buffer;
    const auto room = SQLLEN(sizeof(buffer));
    const SQLLEN pieceBytes = isText ? room - SQLLEN(sizeof(SQLWCHAR)) : room;
    QByteArray bytes;
    QString text("");
    for (;;) {
        const SQLRETURN outcome =
            SQLGetData(statement, column, isText ? SQL_C_WCHAR : SQL_C_BINARY, buffer.data(), room, &indicator);
        if (outcome == SQL_NO_DATA)
            break;
        check(outcome);
        if (indicator == SQL_NULL_DATA)
            return {};
        const bool more = outcome == SQL_SUCCESS_WITH_INFO && (indicator == SQL_NO_TOTAL || indicator > pieceBytes);
        const SQLLEN got = more || indicator < 0 ? pieceBytes : indicator;
        if (isText) {
            if (more && indicator != SQL_NO_TOTAL && text.isEmpty())
                text.reserve(qsizetype(indicator / SQLLEN(sizeof(SQLWCHAR))));
            const auto* units = reinterpret_cast<const char16_t*>(buffer.data());
            qsizetype count = qsizetype(got / SQLLEN(sizeof(SQLWCHAR)));
            if (indicator == SQL_NO_TOTAL) // the length is not told, but the piece ends in a zero
                count = std::find(units, units + count, u'\0') - units;
            text.append(QStringView(units, count));
        } else {
            bytes.append(reinterpret_cast<const char*>(buffer.data()), qsizetype(got));
        }
        if (!more)
            break;
    }
    return Value::fromVariant(isText ? QVariant(text) : QVariant(bytes));
}

int OdbcStatement::readResult(Shape& known, const RowHandler& use)
{
    SQLSMALLINT columns = 0;
    check(SQLNumResultCols(statement, &columns));
    if (columns > 0) {
        SQLRETURN fetched = SQL_SUCCESS;
        while (SQL_SUCCEEDED(fetched = SQLFetch(statement))) { // always to the end, where a failure may come
            if (!use)
                continue;
            describe(known, columns);
            Values cells;
            cells.reserve(std::size_t(columns));
            for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columns); ++column)
                cells.push_back(readCell(column, known.kinds[column - 1]));
            use(Row(known.names, std::move(cells)));
        }
        check(fetched);
    }
    SQLLEN changed = 0;
    check(SQLRowCount(statement, &changed));
    return int(changed);
}

void OdbcStatement::nextResult()
{
    const SQLRETURN outcome = SQLMoreResults(statement);
    if (outcome == SQL_NO_DATA)
        failEngine("a result is missing", sql);
    check(outcome);
}

void OdbcStatement::close()
{
    SQLFreeStmt(statement, SQL_CLOSE);
}

QString OdbcStatement::kindsOf(const Values& values)
{
    QString kinds;
    kinds.reserve(qsizetype(values.size()));
    for (const Value& value : values)
        kinds += QChar(char16_t(u'A' + value.variant().typeId() % 64));
    return kinds;
}

int OdbcStatement::run(const Values& values, const RowHandler& use)
{
    if (QString kinds = kindsOf(values); kinds != shapeKinds) {
        shape = {};
        shapeKinds = std::move(kinds);
    }
    execute(values);
    const int changed = readResult(shape, use);
    close();
    return changed;
}

} // namespace morvel
