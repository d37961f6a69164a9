#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace morvel {

class OnScreenKeyboard;

/// The height, in pixels, at which a finger hits an entry box.
inline constexpr int boxHeight = 44;
inline constexpr int keypadFontSize = 20;

/// Lets the texts of a dialog grow with the window, as far as its boxes have room.
void fitDialogFont(QWidget* dialog);

/// The layout of a page that lies on a dialog's card, which has the margins.
QVBoxLayout* pageColumn(QWidget* page);

/// Boxes, lists and small keys side by side, all high enough for a finger.
QHBoxLayout* boxRow(std::initializer_list<QWidget*> controls);

/// The on-screen keyboard for the boxes of `page`. It gives way to them on a small screen.
OnScreenKeyboard* makeKeyboardFor(QWidget* page);

} // namespace morvel
