#pragma once

#include <QString>

namespace morvel {

/// [GLOBAL] KassenStatus.
enum class RegisterRole { Single = 0, Main = 1, OrderTerminal = 2 };

/// Which key logs the waiter off.
enum class WaiterLockMode { LoginPassword = 0, FixedKey = 1, Off = 2 };

/// What start-up and the login have settled for this register.
struct Session {
    QString strKassenID;
    RegisterRole intKassenStatus = RegisterRole::Single;
    bool blnHauptkasse = true; ///< the link to the main register is up
    QString strDisplayPort;    ///< of the customer display; blank when there is none

    QString strPersonalID;   ///< the operator's code: register number, "8", operator number
    QString strPersonalPass; ///< as typed at the login, for the waiter lock; never stored
    bool blnTrainingMode = false;
    WaiterLockMode intKellnerSchlossMode = WaiterLockMode::Off;

    /// Order-list rebuilds and line selections since the start; at the limit the program asks for a restart.
    int intRefreshCount = 0;
    static constexpr int refreshLimit = 700;
    bool needsRestart() const { return intRefreshCount >= refreshLimit; }
};

} // namespace morvel
