#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace morvel {

/// The key of a row.
using Id = qint64;

/// One value on its way to or from the database. Flags and enums are stored as numbers, dates as sortable text.
/// An empty text is never Null; an empty optional and an invalid date are. Null reads as "", 0 or an invalid date.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    Value(const QString& text);
    Value(const char* text);
    Value(double number);
    Value(const QDateTime& moment);
    Value(QDate day); ///< its midnight

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> Value(T number) : content(static_cast<qint64>(number)) {}

    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value())
    {
    }

    static Value fromVariant(QVariant variant);
    const QVariant& variant() const { return content; }

    bool isNull() const { return content.isNull(); }
    QString text() const;
    qint64 integer() const;
    int toInt() const { return static_cast<int>(integer()); }
    double number() const; ///< a text column may have either decimal mark
    bool flag() const { return integer() != 0; }
    QDateTime dateTime() const;

    template <class Enum>
    Enum as() const
    {
        return static_cast<Enum>(integer());
    }

private:
    QVariant content;
};

using Values = std::vector<Value>;

/// One row of a result.
class Row {
public:
    using Names = std::vector<QByteArray>;

    Row(std::shared_ptr<const Names> names, Values values) : names(std::move(names)), values(std::move(values)) {}

    /// By column name, in any case. Throws for a column that was not selected.
    const Value& operator[](const char* column) const;
    const Value& at(std::size_t position) const { return values.at(position); }
    const Values& all() const { return values; }

private:
    std::shared_ptr<const Names> names;
    Values values;
};

/// What a statement hands each row of its result to.
using RowHandler = std::function<void(const Row&)>;

/// The cells of a row as the engine holds them, for a read of many rows that would otherwise make a value of every
/// cell; valid only while the handler runs. Each reading gives what `Value` gives for the cell.
class Cells {
public:
    virtual ~Cells() = default;
    virtual Value value(int column) const = 0;
    virtual qint64 integer(int column) const { return value(column).integer(); }
    virtual double number(int column) const { return value(column).number(); }
    /// The bytes of a text cell, in UTF-8; a view without data for a cell of another kind, or where the engine keeps
    /// no such bytes.
    virtual QByteArrayView utf8(int) const { return {}; }
};

/// What a statement read as cells hands each row of its result to.
using CellHandler = std::function<void(const Cells&)>;

/// The cells of a row already read.
class CellsOfRow final : public Cells {
public:
    explicit CellsOfRow(const Row& row) : row(row) {}
    Value value(int column) const override { return row.at(static_cast<std::size_t>(column)); }

private:
    const Row& row;
};

} // namespace morvel
