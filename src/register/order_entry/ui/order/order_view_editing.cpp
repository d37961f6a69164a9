// The keys of the order view that change the selected line or the order's customer.

#include "core/records/staff.h"
#include "core/text_keys.h"
#include "register/order_entry/happy_hour.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/order/article_details_dialog.h"
#include "register/order_entry/ui/order/catalogue_panel.h"
#include "register/order_entry/ui/order/keyboard_panel.h"
#include "register/order_entry/ui/order/number_dialogs.h"
#include "register/order_entry/ui/order/order_keys.h"
#include "register/order_entry/ui/order/order_list.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/order/plu_panel.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"

#include <utility>

namespace morvel {

void OrderView::connectEditingKeys()
{
    const auto on = [this](TouchButton* key, auto action) { connect(key, &TouchButton::clicked, this, action); };
    on(keys->cmdWareOben, [this] { list->SelectLvWareLine(list->selectedIndex() - 1); });
    on(keys->cmdWareUnten, [this] { list->SelectLvWareLine(list->selectedIndex() + 1); });
    on(keys->cmdMengePlus, &OrderView::raiseQuantity);
    on(keys->cmdMengeMinus, &OrderView::lowerQuantity);
    on(keys->cmdSitz, &OrderView::pressSeatKey);
    on(keys->cmdGang, &OrderView::pressCourseKey);
    on(keys->cmdHH, &OrderView::pressHappyHourKey);
    on(keys->cmdNewKunde, &OrderView::pressCustomerKey);
    on(keys->cmdTalontext, [this] { picBoxKeyboard->openText(KeyboardPanel::TextUse::Talon); });
    on(keys->cmdArtikelEdit, [this] { editSelectedLine([this](const OrderLine& line) { details->edit(line); }); });

    connect(details, &ArticleDetailsDialog::finished, this, [this] {
        runAction(this, [this] { populateWare(); });
        disableLineDialogKeys();
    });
    connect(catalogue, &CataloguePanel::categoryChosen, this, [this](Id category) {
        runAction(this, [&] {
            if (const HappyHourState state = happyHourStateOf(reg, category); state != HappyHourState::NotToday)
                keys->cmdHH->setEnabled(state == HappyHourState::ByHand);
        });
    });
}

void OrderView::setSeatOfSelectedLine(int digit)
{
    if (!picBoxKeyboard->isHidden() || !priceKeypad->isHidden() || detailsOpen())
        return;
    editSelectedLine([&](const OrderLine& line) {
        setLineSeat(reg, line, QString::number(digit));
        populateWare();
    });
}

void OrderView::editSelectedLine(const std::function<void(const OrderLine&)>& edit)
{
    const OrderLine* selected = list->selectedLine();
    if (selected && selected->orderNumber == reg.order.lngBonID)
        runAction(this, [&] { edit(OrderLine(*selected)); }); // a copy: the edit may rebuild the list
}

void OrderView::raiseQuantity()
{
    editSelectedLine([this](const OrderLine& line) {
        if (const std::optional<OrderLine> changed = IncLineMenge(reg, line))
            list->updateSelected(*changed);
    });
}

void OrderView::lowerQuantity()
{
    if (const OrderLine* selected = list->selectedLine(); selected && selected->sentQuantity != 0)
        return emit rightNeeded(Right::VoidAfterSaldo, [this, line = *selected] { emit unitVoidRequested(line); });
    editSelectedLine([this](const OrderLine& line) {
        if (const std::optional<OrderLine> changed = DecLineMenge(reg, line))
            list->updateSelected(*changed);
    });
}

void OrderView::pressSeatKey()
{
    pbPlu->releaseDigits();
    entry.seatKeyed = true;
    entry.presets.seat = std::exchange(entry.strKeyBuffer, {});
    showEntryState();
    if (entry.presets.seat.isEmpty() || !list->tappedLine())
        return;
    editSelectedLine([this](const OrderLine& line) {
        setLineSeat(reg, line, entry.presets.seat);
        populateWare();
        disableLineDialogKeys();
    });
}

void OrderView::pressCourseKey()
{
    if (!mayChangeOrder())
        return;
    pbPlu->releaseDigits();
    entry.courseOn = !entry.courseOn;
    entry.presets.course = entry.courseOn ? std::exchange(entry.strKeyBuffer, {}) : QString();
    showEntryState();
    if (entry.presets.course.isEmpty() || !list->tappedLine())
        return;
    editSelectedLine([this](const OrderLine& line) {
        setLineCourse(reg, line, entry.presets.course);
        populateWare();
    });
}

void OrderView::pressHappyHourKey()
{
    emit rightNeeded(Right::HappyHour, [this] {
        if (!mayChangeOrder())
            return dropApproval(reg);
        editSelectedLine([this](const OrderLine& line) {
            ApplyHappyHourPrice(reg, line);
            list->populateWare(list->selectedIndex());
            keys->cmdHH->setEnabled(false);
        });
    });
}

void OrderView::pressCustomerKey()
{
    if (!reg.order.hasCustomer())
        return emit customerRequested();
    if (!ask(this, reg.texts.GetLangText(Text::RemoveCustomerQuestion),
             reg.texts.GetLangText(Text::RemoveCustomerTitle)))
        return;
    runAction(this, [this] {
        removeCustomer(reg);
        populateWare();
    });
}

void OrderView::saveTalonText(const QString& text)
{
    runAction(this, [&] {
        if (const OrderLine* line = list->selectedLine(); line && !text.isEmpty())
            SetTalonText(reg, *line, text);
        picBoxKeyboard->hide();
        populateWare();
        disableLineDialogKeys();
    });
}

} // namespace morvel
