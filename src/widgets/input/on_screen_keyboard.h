#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace morvel {

class KeyGrid;
class TouchButton;

/// A German keyboard that reports what is typed and, when it has a target, types into that box. The program needs no
/// keyboard of the system.
class OnScreenKeyboard : public QWidget {
    Q_OBJECT

public:
    explicit OnScreenKeyboard(QWidget* parent = nullptr);

    /// The box to type into; it gets the focus.
    void setTarget(QLineEdit* box);
    /// From now on, whichever box of `screen` gets the focus becomes the target.
    void followFocus(QWidget* screen);
    /// Lets go of the shift key.
    void releaseShift();

    QSize sizeHint() const override;

signals:
    void typed(const QString& text);
    void cleared();
    void erased();
    /// The key "abbrechen"; closing the keyboard is its owner's matter.
    void cancelled();

private:
    void addBottomRow();
    void showCharacters();
    void type(const QString& text);
    /// The target, focused and unmarked; null when there is none to write in.
    QLineEdit* FocusActiveField();

    KeyGrid* grid;
    TouchButton* chbShif;
    QPointer<QLineEdit> target;
};

} // namespace morvel
