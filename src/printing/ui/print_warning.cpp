#include "printing/ui/print_warning.h"

#include "widgets/dialogs/dialogs.h"

namespace morvel {

void warnIfRefused(QWidget* owner, const PrintResult& result)
{
    if (result.refused())
        inform(owner, QString("Der Drucker \"%1\" hat den Ausdruck nicht angenommen.").arg(result.printer), "Drucken",
               MessageIcon::Warning);
}

} // namespace morvel
