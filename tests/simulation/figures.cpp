#include "simulation/figures.h"

#include <QRegularExpression>

#include <stdexcept>

namespace morvel::simulation {

int percentOf(Vat vat)
{
    return vat == Vat::General ? 19 : vat == Vat::Reduced ? 7 : 0;
}

qint64 divided(qint64 dividend, qint64 divisor)
{
    const qint64 whole = std::abs(dividend) / std::abs(divisor);
    const qint64 beyondHalf = 2 * (std::abs(dividend) % std::abs(divisor)) - std::abs(divisor);
    const qint64 rounded = whole + (beyondHalf > 0 || (beyondHalf == 0 && whole % 2 == 1) ? 1 : 0);
    return (dividend < 0) == (divisor < 0) ? rounded : -rounded;
}

QString money(Cents amount)
{
    static const QRegularExpression beforeThousands(R"((\d)(?=(\d{3})+,))");
    return typed(amount).replace(beforeThousands, "\\1.");
}

QString typed(Cents amount)
{
    return QString::asprintf("%s%lld,%02lld", amount < 0 ? "-" : "", std::abs(amount) / 100, std::abs(amount) % 100);
}

QString quantityText(Quantity quantity)
{
    return QString::number(double(quantity) / one).replace(u'.', u',');
}

void fault(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

void expectText(const QString& what, const QString& found, const QString& expected)
{
    if (found != expected)
        fault(QString("%1 is \"%2\", but should be \"%3\"").arg(what, found, expected));
}

} // namespace morvel::simulation
