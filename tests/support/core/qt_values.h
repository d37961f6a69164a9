#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ostream>

// Lets GoogleTest show Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toPercentEncoding(" !\"#$&'()*+,/:;<=>?@[]^|").toStdString() << '"';
}

inline void PrintTo(const QDateTime& moment, std::ostream* stream)
{
    *stream << moment.toString(Qt::ISODate).toStdString();
}
