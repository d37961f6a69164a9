#include "backoffice/exchange/statement_writer.h"

#include "core/amounts.h"

#include <QRegularExpression>

#include <cmath>

namespace morvel {

QString SQLTextNoQuotes(const QString& text)
{
    QString plain = text;
    plain.remove(u'\'');
    plain.replace(QRegularExpression("\r\n|\r|\n"), " ");
    return "'" + plain + "'";
}

QString SQLNumber(const Value& value)
{
    if (value.isNull())
        return "0";
    bool isNumber = false;
    double number = value.variant().toDouble(&isNumber);
    if (value.variant().typeId() == QMetaType::QString) {
        const std::optional<double> read = parseAmount(value.text().trimmed());
        isNumber = read.has_value();
        number = read.value_or(0);
    }
    if (!isNumber || !std::isfinite(number) || number == 0)
        return "0";
    return QString::number(number, 'g', 15); // QString::number ignores the locale
}

QString SQLDate(const QDateTime& moment)
{
    return moment.isValid() ? "cdate('" + moment.toString("dd.MM.yyyy HH:mm:ss") + "')" : "NULL";
}

void writeStatementFile(const QString& path, const QStringList& statements, FileAccess access)
{
    QString text;
    for (const QString& statement : statements)
        text += statement + "\r\n";
    replaceFile(path, toAnsi(text + "\r\n"), access);
}

} // namespace morvel
