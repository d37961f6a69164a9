#pragma once

// What the register's dialogs and panels are made of.

#include <QString>

class QComboBox;
class QLayout;
class QLineEdit;
class QWidget;

namespace morvel {

class Overlay;
class TouchButton;

/// The height of a box or combo box that a finger has to hit.
inline constexpr int touchBoxHeight = 46;

/// The last row of a dialog: a key that cancels it, and the one that goes on.
QLayout* answerKeys(Overlay* dialog, const QString& cancelName, TouchButton* confirmKey);

/// A box with large right-aligned figures.
QLineEdit* makeFigureBox(const QString& name);

/// A combo box high enough for a finger, as wide as its layout lets it be.
QComboBox* makeTouchCombo(const QString& name);

/// A square key beside a box, with a drawing for a caption.
TouchButton* makeBoxKey(const QString& name, const QString& iconName);

/// Such a key that switches an on-screen keyboard on `host`, beginning in that box. Enter there puts it away.
TouchButton* makeKeyboardKey(QWidget* host, QLineEdit* box);

} // namespace morvel
