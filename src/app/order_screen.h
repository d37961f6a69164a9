#pragma once

namespace morvel {

class Application;
class frmMain;

/// Makes the order screen in the application's window, with the panels and dialogs of the folders above it.
frmMain* makeOrderScreen(Application& app);

} // namespace morvel
