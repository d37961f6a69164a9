#pragma once

#include <QPointer>
#include <QWidget>

namespace morvel {

class Overlay;

/// `frmSetup`: covers the window with "... warten Sie ..." for as long as it lives. Put it in the
/// scope of a long step: `const WaitWindow wait(this);`. It paints at once and runs no other events.
class WaitWindow {
public:
    explicit WaitWindow(QWidget* screen);
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

private:
    QPointer<Overlay> frmSetup;
};

/// Runs one long step behind the wait window and gives its result.
template <typename Step>
auto whileWaiting(QWidget* screen, Step step)
{
    const WaitWindow wait(screen);
    return step();
}

} // namespace morvel
