#pragma once

#include "widgets/controls.h"

namespace morvel {

class OnScreenKeyboard;
class TouchButton;

/// Lets every box of a screen be filled on a till without a keyboard. While it is switched on, it appears when a box
/// is tapped, keeps clear of that box and of the screen's keys, and makes way when anything else is tapped.
class PopupKeyboard : public Card {
    Q_OBJECT

public:
    /// Gives `host` such a keyboard and returns the key "cmdTastatur" that switches it, for the caller to place.
    static TouchButton* addTo(QWidget* host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PopupKeyboard(QWidget* host, TouchButton* switchKey);

    QLayout* makeSymbolRow();
    void switchOn(bool on);
    void followTap(const QWidget* receiver, const QPoint& point);
    void keepClear();
    void popUp();
    /// The box that has the focus; null when the focus is on something that takes no text.
    QWidget* focusedBox() const;
    void press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

    TouchButton* switchKey;
    OnScreenKeyboard* letters;
};

} // namespace morvel
