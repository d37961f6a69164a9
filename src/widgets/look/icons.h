#pragma once

#include <QIcon>

class QPainter;

namespace morvel {

// Icons are the line drawings in resources/icons, named by their file name without ".svg":
// a 24 x 24 view box, black strokes 1.8 wide with round ends, no fill. They are tinted when drawn.

/// The drawing for menus and Qt's own controls; without a colour, in the scheme's text colour.
QIcon icon(const QString& name, const QColor& colour = {});

/// Paints the drawing into `area` in one colour.
void paintIcon(QPainter& painter, const QString& name, const QRect& area, const QColor& colour);

} // namespace morvel
