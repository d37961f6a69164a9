#pragma once

#include "app/ui/start_screen.h"

namespace morvel {

/// `frmReloadForm`: asks for a restart once the refresh limit is reached. Its "Ok" is `exitRequested`.
class ReloadScreen : public StartScreen {
    Q_OBJECT

public:
    ReloadScreen(Session& session, QWidget* window);
};

} // namespace morvel
