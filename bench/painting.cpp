#include "painting.h"

#include "figures.h"

#include <QPaintEvent>
#include <QScopeGuard>
#include <QWidget>

namespace morvel {
namespace {

qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

} // namespace

PaintMeter::PaintMeter(int& argc, char** argv) : QApplication(argc, argv) {}

PaintMeter& PaintMeter::instance()
{
    return *static_cast<PaintMeter*>(QCoreApplication::instance());
}

void PaintMeter::restart(QWidget* watched)
{
    window = watched;
    painting = {};
    painted = {};
}

Painting PaintMeter::sinceRestart() const
{
    Painting result = painting;
    if (window && !window->size().isEmpty())
        result.share = double(areaOf(painted)) / (double(window->width()) * window->height());
    return result;
}

void PaintMeter::note(QWidget* widget, const QRegion& region)
{
    if (!window || widget->window() != window)
        return;
    const QRegion inWindow = region.translated(widget->mapTo(window, QPoint(0, 0)));
    painted += inWindow;
    if (!namingWidgets)
        return;
    const QString name = QString(widget->metaObject()->className()) + u'#' + widget->objectName();
    painting.pixels[name] += areaOf(inWindow);
}

bool PaintMeter::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::UpdateRequest && type != QEvent::Paint)
        return QApplication::notify(receiver, event);
    if (type == QEvent::Paint && receiver->isWidgetType())
        note(static_cast<QWidget*>(receiver), static_cast<QPaintEvent*>(event)->region());
    // A window's update request paints all its widgets and flushes them; only the outermost event is timed.
    ++depth;
    const auto leave = qScopeGuard([this] { --depth; });
    if (depth > 1)
        return QApplication::notify(receiver, event);
    bool handled = false;
    painting.milliseconds += millisecondsOf([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace morvel
