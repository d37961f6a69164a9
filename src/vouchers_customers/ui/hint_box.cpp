#include "vouchers_customers/ui/hint_box.h"

#include "widgets/look/marks.h"

#include <utility>

namespace morvel {

HintBox::HintBox(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, &HintBox::dropHint);
}

void HintBox::showHint(const QString& text, const QColor& colour)
{
    hint.clear();
    setText(text);
    hint = this->text();
    markWith(this, colour);
    setFocus();
    setSelection(int(hint.size()), -int(hint.size())); // typing replaces it, and its beginning is in view
}

void HintBox::mousePressEvent(QMouseEvent* event)
{
    if (showsHint())
        clear();
    QLineEdit::mousePressEvent(event);
    emit tapped();
}

/// Keeps only what was typed, also when the hint was no longer selected.
void HintBox::dropHint(const QString& edited)
{
    if (!showsHint())
        return;
    const QString shown = std::exchange(hint, {});
    clearMark(this);
    if (edited == shown.chopped(1))
        clear();
    else if (edited.contains(shown))
        setText(QString(edited).remove(shown));
}

} // namespace morvel
