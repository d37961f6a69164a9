#include "app/ui/reload_screen.h"

#include "core/session.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {

ReloadScreen::ReloadScreen(Session& session, QWidget* window) : StartScreen("frmReloadForm", session, window)
{
    QLabel* lblHint = makeLabel("lblHint", "Starten Sie die Software neu");
    setFontSize(lblHint, 14);
    auto* cmdOK = new TouchButton("cmdOK", "Ok", "refresh", KeyRole::Primary);
    cmdOK->setFontSize(14);
    cmdOK->setMinimumHeight(56);

    QVBoxLayout* column = addCard("Systemaktualisierung");
    column->addWidget(lblHint);
    column->addSpacing(16);
    column->addWidget(cmdOK);
    connect(cmdOK, &TouchButton::clicked, this, [this, &session] {
        session.intRefreshCount = 0;
        emit exitRequested();
    });
}

} // namespace morvel
