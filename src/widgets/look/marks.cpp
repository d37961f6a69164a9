#include "widgets/look/marks.h"

#include "widgets/controls.h"
#include "widgets/look/colours.h"

#include <QFocusEvent>
#include <QWidget>

namespace morvel {
namespace {

/// Lives on a marked box and remembers the colours to go back to.
class Mark : public QObject {
public:
    explicit Mark(QWidget* marked) : QObject(marked), box(marked) { box->installEventFilter(this); }

    void show(const QColor& markColour)
    {
        if (!colour.isValid()) {
            ownPalette = box->testAttribute(Qt::WA_SetPalette) ? box->palette() : QPalette();
            filledItself = box->autoFillBackground();
        }
        colour = markColour;
        setColours(box, colour, colours::black);
    }

    void clear()
    {
        if (!std::exchange(colour, {}).isValid())
            return;
        box->setPalette(ownPalette);
        box->setAutoFillBackground(filledItself);
    }

    QColor shown() const { return colour; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress || isUsersFocus(event))
            clear();
        return false;
    }

private:
    /// Focus that the program sets, or that returns after a message, must leave the mark standing.
    static bool isUsersFocus(const QEvent* event)
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }

    QWidget* box;
    QColor colour;
    QPalette ownPalette;
    bool filledItself = false;
};

Mark* markOn(const QWidget* box)
{
    for (QObject* child : box->children()) {
        if (auto* mark = dynamic_cast<Mark*>(child))
            return mark;
    }
    return nullptr;
}

} // namespace

void markWrong(QWidget* box)
{
    markWith(box, colours::wrongValue);
}

void markMissing(QWidget* box)
{
    markWith(box, colours::missingValue);
}

void markWith(QWidget* box, const QColor& colour)
{
    Mark* mark = markOn(box);
    (mark ? mark : new Mark(box))->show(colour);
}

void clearMark(QWidget* box)
{
    if (Mark* mark = markOn(box))
        mark->clear();
}

QColor markOf(const QWidget* box)
{
    const Mark* mark = markOn(box);
    return mark ? mark->shown() : QColor();
}

} // namespace morvel
