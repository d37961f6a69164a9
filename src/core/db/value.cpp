#include "core/db/value.h"

#include "core/failure.h"

#include <strings.h>

namespace morvel {

Value::Value(const QString& text) : content(text.isNull() ? QString("") : text) {}

Value::Value(const char* text) : Value(QString::fromUtf8(text)) {}

Value::Value(double number) : content(number == 0 ? 0.0 : number) {} // never a negative zero

Value::Value(const QDateTime& moment)
{
    if (moment.isValid())
        content = moment.date().toString(Qt::ISODate) + u' ' + moment.time().toString(Qt::ISODate);
}

Value::Value(QDate day) : Value(day.startOfDay()) {}

Value Value::fromVariant(QVariant variant)
{
    Value value;
    if (!variant.isNull())
        value.content = std::move(variant);
    return value;
}

QString Value::text() const
{
    return content.toString();
}

qint64 Value::integer() const
{
    bool whole = false;
    const qint64 value = content.toLongLong(&whole);
    return whole ? value : qRound64(number());
}

double Value::number() const
{
    if (content.typeId() == QMetaType::QString)
        return content.toString().replace(u',', u'.').toDouble();
    return content.toDouble();
}

QDateTime Value::dateTime() const
{
    return QDateTime::fromString(text(), Qt::ISODate);
}

const Value& Row::operator[](const char* column) const
{
    const auto length = static_cast<qsizetype>(strlen(column));
    const QByteArray* name = names->data();
    for (std::size_t position = 0, count = names->size(); position < count; ++position, ++name)
        if (name->size() == length && strcasecmp(name->constData(), column) == 0)
            return values[position];
    throw ProgramError(QString("The row has no column %1.").arg(column));
}

} // namespace morvel
