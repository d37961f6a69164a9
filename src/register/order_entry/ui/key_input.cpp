#include "register/order_entry/ui/key_input.h"

#include "core/records/vouchers.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace morvel {
namespace {

constexpr std::chrono::milliseconds typingPause{500};
constexpr auto keyPulledOut = u"O"; // what a lock with a fixed key sends

bool takesText(const QWidget* widget)
{
    const bool isBox = widget->testAttribute(Qt::WA_InputMethodEnabled) && !widget->inherits("QAbstractItemView");
    return widget->isVisible() && (isBox || widget->inherits("QComboBox"));
}

/// Dialogs cover the whole frame, and so also its bare corner.
bool isCovered(const QWidget* frame)
{
    const QWidget* window = frame->window();
    const QWidget* top = window->childAt(frame->mapTo(window, QPoint(1, 1)));
    return top != frame;
}

} // namespace

KeyInput::KeyInput(const Services& services, QWidget* frame) : QObject(frame), services(services), frame(frame)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event)
{
    // A tap may choose another line, so a digit that still waits for its pause is settled first.
    if (event->type() == QEvent::MouseButtonPress)
        endTyping();
    return event->type() == QEvent::KeyPress && isListening(watched) && takeKey(*static_cast<QKeyEvent*>(event));
}

bool KeyInput::isListening(const QObject* receiver) const
{
    if (!frame->isVisible() || !frame->isEnabled())
        return false;
    // An unused key travels up the parents and is seen at each; it counts at its first stop only.
    const QWidget* window = frame->window();
    const QWidget* first = window->focusWidget() ? window->focusWidget() : window;
    return receiver == first && !takesText(first) && !isCovered(frame);
}

bool KeyInput::takeKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return takeCode(std::exchange(txtHiddenKey, {}));
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;

    if (text == keyPulledOut && services.session.intKellnerSchlossMode == WaiterLockMode::FixedKey) {
        txtHiddenKey.clear();
        emit lockKeyTyped();
        return true;
    }
    txtHiddenKey += text;
    services.clock.after(typingPause, this, [this, key = ++keyCount] {
        if (key == keyCount)
            endTyping();
    });
    return true;
}

bool KeyInput::takeCode(const QString& code)
{
    // The lock comes first: a password that begins like a voucher must not appear in the voucher box.
    if (isLockCode(code))
        emit lockKeyTyped();
    else if (code.startsWith(voucherCodePrefix))
        emit voucherScanned(code);
    else
        return false;
    return true;
}

bool KeyInput::isLockCode(const QString& code) const
{
    switch (services.session.intKellnerSchlossMode) {
    case WaiterLockMode::LoginPassword: return code == services.session.strPersonalPass;
    case WaiterLockMode::FixedKey:
        return code.compare(services.settings.GetINIValue(setting::KSOUT), Qt::CaseInsensitive) == 0;
    case WaiterLockMode::Off: break;
    }
    return false;
}

void KeyInput::endTyping()
{
    const QString typed = std::exchange(txtHiddenKey, {});
    if (typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9')
        emit seatTyped(typed.toInt());
}

} // namespace morvel
