#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace morvel {

enum class Right;

/// Wrong passwords in a row at this register's keypads. From the third on, each makes the next try wait longer.
class GuessBrake {
public:
    /// Seconds before the next try is taken; 0 when it is taken now.
    int secondsToWait(const QDateTime& now) const;

    void failed(const QDateTime& now);
    void succeeded() { *this = {}; }

    int failures() const { return wrongInARow; }
    QDateTime nextTryAt() const { return nextTry; }

    /// Takes up what was kept from before a restart. The wait ends at the time kept, but lasts no longer from now
    /// than the count gives, so that a clock set back holds nobody up for long.
    void restore(int failures, const QDateTime& keptNextTry, const QDateTime& now);

private:
    int wrongInARow = 0;
    QDateTime nextTry;
};

/// "Bitte warten Sie noch 3 Sekunden.", and "1 Sekunde".
QString waitBeforeNextTry(int seconds);

/// A supervisor's leave, given with their password, for one action that the operator's own rights don't allow.
struct Approval {
    Right right;
    QString approver; ///< the supervisor's operator code
};

/// [GLOBAL] KassenStatus.
enum class RegisterRole { Single = 0, Main = 1, OrderTerminal = 2 };

/// Which key logs the waiter off.
enum class WaiterLockMode { LoginPassword = 0, FixedKey = 1, Off = 2 };

/// What start-up and the login have settled for this register. The members keep their given names; where the type
/// prefix no longer tells the type, the comment does.
struct Session {
    QString strKassenID;                                 ///< the register's number, "1" and up, as digits
    RegisterRole intKassenStatus = RegisterRole::Single; ///< the register's role, an enum
    bool blnHauptkasse = true;                           ///< the link to the main register is up
    QString strDisplayPort;                              ///< of the customer display; blank when there is none

    QString strPersonalID;   ///< the operator's code: register number, "8", operator number
    QString strPersonalPass; ///< as typed at the login, for the waiter lock; never stored
    bool blnTrainingMode = false;
    WaiterLockMode intKellnerSchlossMode = WaiterLockMode::Off; ///< an enum: which key logs the waiter off

    GuessBrake guesses;
    std::optional<Approval> approval; ///< given and not yet used
    QString strApprovedBy;            ///< the approver of the action under way, named in its audit row

    /// Order-list rebuilds and line selections since the start; at the limit the program asks for a restart.
    int intRefreshCount = 0;
    static constexpr int refreshLimit = 700;
    bool needsRestart() const { return intRefreshCount >= refreshLimit; }
};

} // namespace morvel
