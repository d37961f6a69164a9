#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QLineEdit;

namespace morvel {

class TouchButton;

/// One key of a keypad.
struct KeypadKey {
    enum class Kind { Text, Clear, Backspace, Confirm };

    QString name;
    QString text; ///< the caption, and what a text key types
    Kind kind = Kind::Text;
    int span = 1; ///< width in columns
};

using KeypadRow = std::vector<KeypadKey>;
using KeypadRows = std::vector<KeypadRow>;

/// The rows 7 8 9, 4 5 6, 1 2 3, named by their digit ("cmd7"), followed by `more`.
KeypadRows digitRows(const QString& prefix, const KeypadRows& more);

/// The same rows named by their place ("cmd1all(0)" is the 7), followed by `more`.
KeypadRows indexedDigitRows(const QString& name, const KeypadRows& more);

/// A pad of keys that reports what is typed and, when it has a target, types into that box.
class Keypad : public QWidget {
    Q_OBJECT

public:
    explicit Keypad(const KeypadRows& rows, QWidget* parent = nullptr);

    /// The box to type into; none leaves everything to the signals.
    void setTarget(QLineEdit* box);
    bool typesInto(const QWidget* box) const { return box && target == box; }
    TouchButton* key(const QString& name) const;

    QSize sizeHint() const override;

signals:
    void typed(const QString& text);
    void cleared();
    void erased();
    void confirmed();

private:
    TouchButton* makeKey(const KeypadKey& description);
    void press(const KeypadKey& pressed);

    QPointer<QLineEdit> target;
};

} // namespace morvel
