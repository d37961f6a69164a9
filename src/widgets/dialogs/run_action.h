#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace morvel {

/// Runs what a tap asks for. A failure ends in a message and leaves the screen usable; the result
/// says whether `action` ran to its end. Taps and keys that reach `screen` meanwhile (during a
/// pause, say) are dropped, while the action itself may start further actions.
bool runAction(QWidget* screen, const std::function<void()>& action);

/// Runs the action that way at each tap on the key.
void onTap(QAbstractButton* key, QWidget* screen, std::function<void()> action);

/// Lets the screen repaint during a long step. Taps wait. Never call it inside a transaction.
void PumpMessages();

} // namespace morvel
