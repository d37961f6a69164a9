#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace morvel {

// A box whose content can't be used is coloured instead of raising a message. The colour goes
// when the user turns to the box again (focus, tap or typing).

/// Colours a box that holds a wrong value.
void markWrong(QWidget* box);

/// The same, with one line under the box that says why. The line goes with the colour.
void markWrong(QWidget* box, const QString& why);

/// Colours a box that must not stay empty.
void markMissing(QWidget* box);

/// The same, with one line under the box that says why. The line goes with the colour.
void markMissing(QWidget* box, const QString& why);

/// Marks a box with a colour of the caller's choice.
void markWith(QWidget* box, const QColor& colour);

/// Gives a marked box its own colours back.
void clearMark(QWidget* box);

/// The colour a box is marked with; invalid when it isn't marked.
QColor markOf(const QWidget* box);

} // namespace morvel
