#include "backoffice/floor_plan_rules.h"

#include "core/amounts.h"

#include <cmath>

namespace morvel {
namespace {

/// Halves go to the even one.
double wholeTwips(double twips)
{
    return std::nearbyint(twips);
}

double within(double value, double least, double most)
{
    return std::max(least, std::min(value, most));
}

} // namespace

QRectF resized(const QRectF& table, SizeChange change, const QSizeF& area)
{
    QRectF result = table;
    const double mostWide = std::max(smallestTableSide, area.width() - table.left());
    const double mostHigh = std::max(smallestTableSide, area.height() - table.top());
    switch (change) {
    case SizeChange::None: break;
    case SizeChange::Shorter:
    case SizeChange::Taller: {
        const double step = change == SizeChange::Taller ? sizeStep : -sizeStep;
        result.setHeight(within(table.height() + step, smallestTableSide, mostHigh));
        break;
    }
    case SizeChange::Wider:
    case SizeChange::Narrower: {
        const double step = change == SizeChange::Wider ? sizeStep : -sizeStep;
        result.setWidth(within(table.width() + step, smallestTableSide, mostWide));
        break;
    }
    }
    return result;
}

QPointF draggedTo(const QRectF& table, const QPointF& offset, const QSizeF& area)
{
    const auto along = [](double start, double move, double length, double room) {
        const double moved = wholeTwips(start + move);
        return moved + length > room ? std::max(0.0, room - length) : std::max(0.0, moved);
    };
    return {along(table.left(), offset.x(), table.width(), area.width()),
            along(table.top(), offset.y(), table.height(), area.height())};
}

std::array<QRectF, 8> grabHandles(const QRectF& table, double pixel, const QSizeF& handle)
{
    const double hw = handle.width();
    const double hh = handle.height();
    const double left = table.left() - pixel - hw;
    const double right = table.right() + pixel;
    const double middle = table.left() + (table.width() - hw) / 2;
    const double top = table.top() - pixel - hh;
    const double centre = table.top() + (table.height() - hh) / 2;
    const double bottom = table.bottom() + pixel;
    const auto at = [&](double x, double y) { return QRectF(QPointF(x, y), handle); };
    return {at(left, top),     at(left, centre),  at(left, bottom), at(right, top),
            at(right, centre), at(right, bottom), at(middle, top),  at(middle, bottom)};
}

std::optional<int> parseSeriesCount(const QString& text)
{
    const std::optional<qint64> count = parseInteger(text.trimmed());
    if (!count || *count < 1 || *count > 1000)
        return std::nullopt;
    return int(*count);
}

std::optional<int> parseSeriesSpacing(const QString& text)
{
    if (text.trimmed().isEmpty())
        return usualSeriesSpacing;
    const std::optional<qint64> spacing = parseInteger(text.trimmed());
    if (!spacing || *spacing < 0 || *spacing > 100000)
        return std::nullopt;
    return int(*spacing);
}

std::vector<QRectF> seriesPlaces(const QSizeF& area, int rows, int columns, int spacing)
{
    const double d = spacing;
    const double width = wholeTwips((area.width() - 1.3 * d) / columns - d);
    const double height = wholeTwips((area.height() - 1.3 * d) / rows - d);
    if (width < smallestTableSide || height < smallestTableSide)
        return {};
    std::vector<QRectF> places;
    for (int index = 0; index < rows * columns; ++index)
        places.emplace_back(d + (d + width) * (index % columns), d + (d + height) * (index / columns), width, height);
    return places;
}

} // namespace morvel
