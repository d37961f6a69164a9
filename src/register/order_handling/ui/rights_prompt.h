#pragma once

#include "widgets/dialogs/overlay.h"

#include <functional>

class QLineEdit;

namespace morvel {

class CountDown;

enum class Right;
struct Services;

/// `pbAdminErr`: lets somebody who holds a right allow one action of an operator who lacks it.
class RightsPrompt : public Overlay {
    Q_OBJECT

public:
    RightsPrompt(const Services& services, QWidget* screen);

    /// Runs the action, guarded, once the password of a holder of the right is typed. Closing the prompt in any
    /// other way, or asking again, drops it.
    void askFor(Right right, const std::function<void()>& action);

private:
    void confirm();
    void forget();

    const Services& services;
    Right neededRight{};
    std::function<void()> waitingAction;
    QLabel* Label6;
    QLineEdit* txtAdminPass;
    CountDown* wait;
};

} // namespace morvel
