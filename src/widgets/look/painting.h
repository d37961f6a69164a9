#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace morvel {

/// Corner radius of keys and entry boxes, in pixels.
inline constexpr int keyRadius = 6;
/// Corner radius of cards and dialogs, in pixels.
inline constexpr int cardRadius = 10;

/// Fills a rounded rectangle, with a crisp border where `border` is valid.
void paintRounded(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border = {},
                  int radius = keyRadius, int borderWidth = 1);

} // namespace morvel
