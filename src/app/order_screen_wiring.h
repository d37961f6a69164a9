#pragma once

namespace morvel {

class Application;
class OrderScreen;

/// Makes the order screen in the application's window, with the panels and dialogs of the folders above it.
OrderScreen* makeOrderScreen(Application& app);

} // namespace morvel
