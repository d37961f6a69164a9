#include "widgets/dialogs/run_action.h"

#include "core/failure.h"
#include "core/logging.h"
#include "widgets/dialogs/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace morvel {
namespace {

constexpr const char* generalFailure = "Der Vorgang konnte nicht ausgeführt werden. Bitte versuchen Sie es noch "
                                       "einmal; wenn es wieder geschieht, melden Sie es Ihrem Kassenbetreuer.";

/// Drops the user's input to a screen for as long as it lives. Dialog windows still get theirs.
class InputLock : public QObject {
public:
    explicit InputLock(QWidget* locked) : screen(locked) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
            return false;
        // An event that is not spontaneous comes from the action itself, as with the on-screen keyboard.
        const auto* widget = qobject_cast<QWidget*>(receiver);
        return event->spontaneous() && screen && widget && screen->isAncestorOf(widget);
    }

private:
    QPointer<QWidget> screen;
};

} // namespace

bool runAction(QWidget* screen, const std::function<void()>& action)
{
    const QPointer<QWidget> owner = screen;
    const QPointer<QWidget> window = screen ? screen->window() : nullptr;
    const InputLock lock(screen);
    QString problem;
    try {
        action();
        return true;
    } catch (const Failure& failure) {
        qCInfo(uiLog).noquote() << typeOf(failure) << failure.message();
        problem = failure.message();
    } catch (const std::exception& error) {
        // A fault of the program: its text is for the log, not for the operator.
        qCCritical(uiLog).noquote() << typeOf(error) << error.what();
        problem = generalFailure;
    }
    inform(owner ? owner : window, problem, "Fehler", MessageIcon::Error);
    return false;
}

void onTap(QAbstractButton* key, QWidget* screen, std::function<void()> action)
{
    QObject::connect(key, &QAbstractButton::clicked, screen,
                     [screen, action = std::move(action)] { runAction(screen, action); });
}

void PumpMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace morvel
