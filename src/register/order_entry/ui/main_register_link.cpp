#include "register/order_entry/ui/main_register_link.h"

#include "core/session.h"
#include "widgets/dialogs/dialogs.h"

namespace morvel {

bool checkMainRegisterLink(QWidget* screen, const Session& session)
{
    if (!session.blnHauptkasse)
        inform(screen, "WARNUNG!\n\nKeine Verbindung mit Hauptkasse.", "WARNUNG!", MessageIcon::Error);
    return session.blnHauptkasse;
}

} // namespace morvel
