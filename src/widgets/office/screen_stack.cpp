#include "widgets/office/screen_stack.h"

#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/office/office_screen.h"

namespace morvel {

ScreenStack::ScreenStack(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName("pbScreens");
}

void ScreenStack::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    const int points = officePointSize(width());
    if (font().pointSize() != points)
        setFontSize(this, points);
}

void ScreenStack::push(OfficeScreen* screen)
{
    connect(screen, &OfficeScreen::statusChanged, this, [this, screen](const QString& title, const QString& detail) {
        if (screen == top())
            emit statusChanged(title, detail);
    });
    setCurrentIndex(addWidget(screen));
    emit statusChanged(screen->statusTitle(), screen->statusDetail());
    emit topChanged();
    screen->open();
}

bool ScreenStack::pop()
{
    OfficeScreen* screen = top();
    if (!screen)
        return true;
    bool leaves = false;
    runAction(screen, [&] { leaves = screen->mayClose(); });
    if (!leaves)
        return false;
    removeWidget(screen);
    discard(screen);
    showTop();
    return true;
}

bool ScreenStack::clear()
{
    while (top()) {
        if (!pop())
            return false;
    }
    return true;
}

OfficeScreen* ScreenStack::top() const
{
    return count() > 0 ? static_cast<OfficeScreen*>(widget(count() - 1)) : nullptr;
}

ScreenStack* ScreenStack::holding(const QWidget* widget)
{
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (auto* stack = qobject_cast<ScreenStack*>(parent))
            return stack;
    }
    return nullptr;
}

void ScreenStack::showTop()
{
    OfficeScreen* screen = top();
    if (screen)
        setCurrentWidget(screen);
    emit statusChanged(screen ? screen->statusTitle() : QString(), screen ? screen->statusDetail() : QString());
    emit topChanged();
    if (screen)
        runAction(screen, [screen] { screen->shownAgain(); });
}

} // namespace morvel
