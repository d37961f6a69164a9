#include "register/order_entry/ui/remainder_notice.h"

#include "core/money_text.h"
#include "core/records/vouchers.h"
#include "printing/documents/voucher_print.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/register.h"
#include "widgets/dialogs/dialogs.h"

namespace morvel {

void announceRemainder(QWidget* owner, Register& reg, const Voucher& voucher)
{
    inform(owner,
           QString("Restgutschein mit Wert von %1 wurde erfolgreich erstellt.\n\nRestgutschein drucken? ")
               .arg(moneyText(reg.settings, voucher.value)),
           remainderTitle);
    const PrintResult printed = PrintGutschein(reg.devices, voucher, VoucherMark::None);
    if (printed.taken())
        WriteAuswertung(reg, "Restgutschein drucken: " + voucher.number);
    warnIfRefused(owner, printed);
}

} // namespace morvel
