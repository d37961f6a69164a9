#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace morvel {

class OnScreenKeyboard;

/// The heights, in pixels, at which a finger hits an entry box and one of a dialog's main keys.
inline constexpr int boxHeight = 44;
inline constexpr int actionKeyHeight = 56;
inline constexpr int keypadFontSize = 20;

/// Lets the texts of a dialog grow with the window, as far as its boxes have room.
void fitDialogFont(QWidget* dialog);

/// The layout of a page that lies on a dialog's card, which has the margins.
QVBoxLayout* pageColumn(QWidget* page);

/// Boxes, lists and small keys side by side, all high enough for a finger.
QHBoxLayout* boxRow(std::initializer_list<QWidget*> controls);

/// A dialog's main keys side by side, equally wide.
QHBoxLayout* actionRow(std::initializer_list<QWidget*> keys);

/// A label whose text wraps.
QLabel* makeWrappedLabel(const QString& name, const QString& text = {});

/// The on-screen keyboard for the boxes of `page`. It gives way to them on a small screen.
OnScreenKeyboard* makeKeyboardFor(QWidget* page);

} // namespace morvel
