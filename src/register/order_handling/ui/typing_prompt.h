#pragma once

#include "widgets/overlay.h"

class QLineEdit;

namespace morvel {

class OnScreenKeyboard;

/// The on-screen keyboard for panels that have no room for it.
class TypingPrompt : public Overlay {
    Q_OBJECT

public:
    explicit TypingPrompt(QWidget* screen);

    /// A key, to be placed beside the box, that opens the keyboard on its text.
    TouchButton* keyFor(QLineEdit* box, const QString& title);

private:
    void accept();

    QLineEdit* txtTyped;
    OnScreenKeyboard* keyboard;
    QPointer<QLineEdit> target;
};

} // namespace morvel
