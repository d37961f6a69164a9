#pragma once

namespace morvel {

/// What another screen asks of the order screen when it is done; see `OrderScreen::runCommand`.
enum class ScreenCommand {
    Start,       ///< rebuild the order list; the details and talon-text keys wait for a new selection
    StartMenu,   ///< the same, on the return from a dialog
    Rechnung,    ///< rebuild the order list
    Tisch,       ///< close the order and show the start view: the tables, or a new counter or take-away order
    Reset,       ///< close the order and show the tables
    Logoff,      ///< close the order and return to the login
    ZAbrechnung, ///< the closing panel is to recompute its cash balance
};

} // namespace morvel
