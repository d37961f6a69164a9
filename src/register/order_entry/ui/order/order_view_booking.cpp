// The keys of the order view that add a line.

#include "register/order_entry/line_booking.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/order/article_details_dialog.h"
#include "register/order_entry/ui/order/catalogue_panel.h"
#include "register/order_entry/ui/order/free_item_form.h"
#include "register/order_entry/ui/order/keyboard_panel.h"
#include "register/order_entry/ui/order/number_dialogs.h"
#include "register/order_entry/ui/order/order_keys.h"
#include "register/order_entry/ui/order/order_list.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/order/plu_panel.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"

#include <utility>

namespace morvel {

void OrderView::connectBookingKeys()
{
    for (TouchButton* key : keys->cmd10key)
        connect(key, &TouchButton::clicked, this, [this, key] { typeDigit(key->text()); });
    connect(keys->cmdMenge, &TouchButton::clicked, this, &OrderView::pressQuantityKey);
    connect(catalogue, &CataloguePanel::articleChosen, this, &OrderView::pressArticleKey);
    connect(keys->cmdPLU, &TouchButton::clicked, pbPlu, &PluPanel::open);
    connect(pbPlu, &PluPanel::entered, this, &OrderView::bookByPlu);
    connect(pbPlu, &PluPanel::openedOrClosed, this, &OrderView::enableKeys);

    connect(catalogue, &CataloguePanel::freeItemRequested, this, [this] {
        list->clearSelection();
        picBoxKeyboard->openFreeItem(catalogue->group());
    });
    connect(picBoxKeyboard->freeItem(), &FreeItemForm::saveRequested, this, &OrderView::saveFreeItem);
    connect(keys->cmdExtraText, &TouchButton::clicked, this, [this] {
        list->clearSelection();
        picBoxKeyboard->openText(KeyboardPanel::TextUse::Line);
    });
    connect(picBoxKeyboard, &KeyboardPanel::textEntered, this, [this](const QString& text, KeyboardPanel::TextUse use) {
        if (use == KeyboardPanel::TextUse::Talon)
            saveTalonText(text);
        else
            addTextLine(text);
    });
}

void OrderView::typeDigit(const QString& digit)
{
    if (pbPlu->takesDigits())
        pbPlu->typeDigit(digit);
    else
        entry.strKeyBuffer += digit;
}

void OrderView::pressQuantityKey()
{
    if (pbPlu->takesDigits())
        return pbPlu->pressQuantityKey();
    entry.strMenge = std::exchange(entry.strKeyBuffer, {});
    showEntryState();
}

void OrderView::pressArticleKey(Id articleNumber)
{
    if (!mayChangeOrder())
        return;
    runAction(this, [&] {
        const KeyBooking booked = bookByKey(reg, articleNumber, catalogue->group(), entry);
        if (booked.line)
            OpenBeilageOrShowLine(booked.choice.article, *booked.line);
        else
            askPrice(booked.choice);
    });
    showEntryState(); // a refused quantity is gone too
}

void OrderView::bookByPlu(const QString& plu, double quantity)
{
    if (!mayChangeOrder())
        return;
    runAction(this, [&] {
        const std::optional<ArticleChoice> choice = chooseByPlu(reg.db, plu, quantity, entry.presets);
        if (!choice)
            return pbPlu->reportUnknown();
        if (choice->needsPrice()) {
            pbPlu->reset();
            return askPrice(*choice);
        }
        const OrderLine line = BookArtikelByPLU(reg, *choice);
        pbPlu->reset();
        OpenBeilageOrShowLine(choice->article, line);
        populateWare();
    });
}

void OrderView::askPrice(const ArticleChoice& choice)
{
    priceKeypad->ask(choice.article.name, [this, priced = choice](double price) mutable {
        priced.typedPrice = price;
        std::optional<OrderLine> line;
        runAction(this, [&] {
            line = BookArtikel(reg, priced);
            OpenBeilageOrShowLine(priced.article, *line);
        });
        return line.has_value();
    });
}

void OrderView::OpenBeilageOrShowLine(const Article& article, const OrderLine& line)
{
    disarmQuantity();
    list->UpdateLvWare(line);
    if (article.asksForSideDish)
        details->askSideDishes(line);
}

void OrderView::saveFreeItem()
{
    if (!mayChangeOrder())
        return;
    const std::optional<FreeItem> item = picBoxKeyboard->freeItem()->checkedItem();
    if (!item)
        return;
    runAction(this, [&] {
        bookFreeItem(reg, *item, catalogue->group(), entry.presets);
        disarmQuantity();
        picBoxKeyboard->hide();
        populateWare();
    });
}

void OrderView::addTextLine(const QString& text)
{
    if (!mayChangeOrder())
        return;
    runAction(this, [&] {
        if (!text.isEmpty()) {
            AddFreeTextLine(reg, text, catalogue->group(), entry.presets);
            disarmQuantity();
        }
        picBoxKeyboard->hide();
        populateWare();
    });
}

void OrderView::disarmQuantity()
{
    entry.strMenge.clear();
    showEntryState();
}

} // namespace morvel
