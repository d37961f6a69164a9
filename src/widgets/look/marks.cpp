#include "widgets/look/marks.h"

#include "widgets/controls.h"
#include "widgets/look/colours.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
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

    /// One line under the box, or above it where the window ends below, in the window's own colours.
    void explain(const QString& why)
    {
        QWidget* window = box->window();
        if (!reason)
            reason = new QLabel(window);
        reason->setObjectName("lblWhyWrong");
        reason->setText(why);
        reason->setAutoFillBackground(true);
        setColours(reason, colours::wrongValue, colours::black);
        reason->setFrameShape(QFrame::Box); // it floats over what lies below, like a tooltip
        reason->setContentsMargins(6, 2, 6, 2);
        reason->setAttribute(Qt::WA_TransparentForMouseEvents); // a tap meant for the box below reaches it
        reason->adjustSize();
        const QPoint below = box->mapTo(window, QPoint(0, box->height() + 2));
        const QPoint above = box->mapTo(window, QPoint(0, -reason->height() - 2));
        QPoint place = below.y() + reason->height() <= window->height() ? below : above;
        place.setX(std::clamp(place.x(), 0, std::max(window->width() - reason->width(), 0)));
        reason->move(place);
        reason->show();
        reason->raise();
    }

    void clear()
    {
        if (reason)
            reason->deleteLater();
        reason = nullptr;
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
    QPointer<QLabel> reason;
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

void markWrong(QWidget* box, const QString& why)
{
    markWrong(box);
    markOn(box)->explain(why);
}

void markMissing(QWidget* box)
{
    markWith(box, colours::missingValue);
}

void markMissing(QWidget* box, const QString& why)
{
    markMissing(box);
    markOn(box)->explain(why);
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
