#include "register/order_handling/ui/open_line_voids.h"

#include "core/records/staff.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/order_rows.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/order_screen.h"
#include "register/order_handling/line_voids.h"
#include "register/order_handling/ui/void_reason_prompt.h"
#include "register/order_handling/voucher_return.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"

namespace morvel {

OpenLineVoids::OpenLineVoids(Register& reg, OrderScreen& screen, VoidReasonPrompt& reasonPrompt)
    : QObject(&screen), reg(reg), screen(screen), reasonPrompt(reasonPrompt)
{
    connect(&screen.orderView(), &OrderView::deleteRequested, this, &OpenLineVoids::requestDelete);
    connect(&screen.orderView(), &OrderView::unitVoidRequested, this, [this](const OrderLine& line) {
        if (!mayVoidUnitOf(this->reg, line))
            return dropApproval(this->reg);
        voidWithReason(line, voidSentUnit);
    });
}

void OpenLineVoids::requestDelete(const OrderRow& row)
{
    // The password counts for the row as it was when the key was tapped, whatever is selected by then.
    screen.withRight(rightToVoid(row.line), [this, row] { deleteRow(row); });
}

void OpenLineVoids::deleteRow(const OrderRow& row)
{
    const OrderLine& line = row.line;
    if (paysByVoucher(row.kind)) {
        returnVoucher(line);
    } else if (row.kind == LineKind::TalonText) {
        if (!ask(&screen, "Möchten Sie den Artikeltext löschen?", "Artikeltext löschen..."))
            return dropApproval(reg);
        change([&] { removeTalonText(reg, line); });
    } else if (line.sentQuantity != 0) {
        voidWithReason(line, voidSentLine);
    } else {
        change([&] { voidAtOnce(reg, line); });
    }
}

void OpenLineVoids::returnVoucher(const OrderLine& line)
{
    if (!ask(&screen, "Möchten Sie den Gutschein zurückbuchen?", "Storno-Gutschein..."))
        return dropApproval(reg);
    if (change([&] { voidVoucherLine(reg, line); }))
        warnIfRefused(&screen, printReturnedVoucher(reg, line.voucherNumber));
}

void OpenLineVoids::voidWithReason(const OrderLine& line, SentVoid perform)
{
    reasonPrompt.askFor(VoidReasonPrompt::Subject::Line, [this, line, perform](const VoidReason& reason) {
        CancellationSlip slip;
        if (change([&] { slip = perform(reg, line, reason); }) && ask(&screen, "Storno-Bon drucken?", "Storno-Bon..."))
            warnIfRefused(&screen, PrintStornoBestellung(reg.devices, slip));
    });
}

/// The list is read anew also after a failure, which mostly means that it was out of date.
bool OpenLineVoids::change(const std::function<void()>& operation)
{
    const bool done = runAction(&screen, operation);
    runAction(&screen, [this] { screen.orderView().showAfterVoid(); });
    return done;
}

} // namespace morvel
