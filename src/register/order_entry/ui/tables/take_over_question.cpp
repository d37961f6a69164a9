#include "register/order_entry/ui/tables/take_over_question.h"

#include "core/records/open_tables.h"
#include "register/order_entry/table_access.h"
#include "widgets/dialogs/dialogs.h"

namespace morvel {

bool takeOverAfterQuestion(QWidget* screen, const Services& services, Id table, const std::optional<OpenTable>& seen)
{
    const int answer = MsgCstm(screen, "Tisch wird von einer anderen Kasse bedient.\nTrotzdem übergeben?",
                               "Tisch übergeben...", MessageIcon::None, 1, {"ja", "nein"});
    if (answer == 1)
        takeOverSeenOrder(services, table, seen);
    return answer == 1;
}

void refuseTable(QWidget* screen)
{
    inform(screen, "Tisch wird von anderen Bediener bedient.", "WARNUNG!", MessageIcon::Error);
}

} // namespace morvel
