#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// How the floor-plan editor places its tables. Everything is in twips of the editing area.

namespace morvel {

/// No table is smaller than this either way.
inline constexpr double smallestTableSide = 225;
/// A table added by itself.
inline constexpr QSizeF newTableSize{1455, 975};
/// What one tick of a size key changes.
inline constexpr double sizeStep = 15;
/// The spacing of a series whose box is empty.
inline constexpr int usualSeriesSpacing = 45;

/// What a size key does while held.
enum class SizeChange { None, Shorter, Wider, Taller, Narrower };

/// The table after one step, never below the smallest side nor beyond the area.
QRectF resized(const QRectF& table, SizeChange change, const QSizeF& area);

/// Where a table moved by `offset` lands: inside the area, flush with the edge that it would cross.
QPointF draggedTo(const QRectF& table, const QPointF& offset, const QSizeF& area);

/// The eight grab handles around a table, `pixel` one screen pixel: three on the left from the top, three on the
/// right, then the middle of the top and of the bottom.
std::array<QRectF, 8> grabHandles(const QRectF& table, double pixel, const QSizeF& handle);

/// Rows or columns of a series as typed: a whole number from 1.
std::optional<int> parseSeriesCount(const QString& text);
/// A series' spacing as typed: a whole number from 0, the usual one when empty.
std::optional<int> parseSeriesSpacing(const QString& text);

/// The places of a series, row by row; none when a table would be smaller than the smallest side.
std::vector<QRectF> seriesPlaces(const QSizeF& area, int rows, int columns, int spacing);

} // namespace morvel
