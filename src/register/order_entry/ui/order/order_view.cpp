// The order view's parts, their places and the keys that it hands on. Its booking keys are in
// order_view_booking.cpp, the keys that change a line in order_view_editing.cpp.

#include "register/order_entry/ui/order/order_view.h"

#include "register/order_entry/order_rows.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/main_register_link.h"
#include "register/order_entry/ui/order/article_details_dialog.h"
#include "register/order_entry/ui/order/catalogue_panel.h"
#include "register/order_entry/ui/order/free_item_form.h"
#include "register/order_entry/ui/order/keyboard_panel.h"
#include "register/order_entry/ui/order/number_dialogs.h"
#include "register/order_entry/ui/order/order_keys.h"
#include "register/order_entry/ui/order/order_list.h"
#include "register/order_entry/ui/order/plu_panel.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"

namespace morvel {
namespace {

// In twips, before they grow with the screen.
constexpr int listWidth = 5130;
constexpr int padHeight = 2490;
constexpr int orderKeysHeight = 1665;

/// On a very flat screen the keys below the list grow no further than to this share of the height.
constexpr double keysShareLimit = 0.6;

} // namespace

OrderView::OrderView(Register& reg, QWidget* parent)
    : QWidget(parent), reg(reg), list(new OrderList(reg, this)), catalogue(new CataloguePanel(reg, this)),
      keys(std::make_unique<OrderKeys>(this)), pbPlu(new PluPanel(reg.db, this)),
      picBoxKeyboard(new KeyboardPanel(reg, this)), priceKeypad(new PriceDialog(parent ? parent : this)),
      details(new ArticleDetailsDialog(reg, parent ? parent : this))
{
    setObjectName("frameM2");
    connect(list, &OrderList::selectionChanged, this, &OrderView::enableKeys);
    connectHandOvers();
    connectBookingKeys();
    connectEditingKeys();
}

OrderView::~OrderView() = default;

void OrderView::Load()
{
    const Appearance look = appearanceOf(reg.settings);
    picBoxKeyboard->setBackdrop(look.lngBackColor);
    setColours(pbPlu, look.lngBackColor, look.lngForeColor);
    list->load(look);
    catalogue->load(look);
    keys->load(reg.settings, look);
    setFontSize(pbPlu, look.intKassenBtnFont);
    setFontSize(picBoxKeyboard, look.intKassenBtnFont);
    picBoxKeyboard->freeItem()->LoadMwstButtons();
    clearEntryState();
    populateWare();
    arrange();
}

void OrderView::LayoutOrderView(const FrameGeometry& geometry)
{
    frame = geometry;
    arrange();
}

void OrderView::showCategories(PrinterGroup group)
{
    picBoxKeyboard->hide();
    populateWare();
    catalogue->showGroup(group);
}

void OrderView::populateWare()
{
    keys->cmdNewKunde->setIconName(reg.order.hasCustomer() ? "user_remove" : "user");
    list->populateWare();
}

void OrderView::showAfterVoid()
{
    list->showAfterVoid();
}

void OrderView::clearEntryState()
{
    entry = {};
    showEntryState();
    priceKeypad->dismiss();
    details->dismiss();
    pbPlu->dismiss();
    picBoxKeyboard->hide();
}

void OrderView::disableLineDialogKeys()
{
    keys->cmdArtikelEdit->setEnabled(false);
    keys->cmdTalontext->setEnabled(false);
}

bool OrderView::hasRows() const
{
    return list->rowCount() > 0;
}

const OrderRow* OrderView::selectedRow() const
{
    return list->selectedRow();
}

bool OrderView::detailsOpen() const
{
    return !details->isHidden();
}

void OrderView::resizeEvent(QResizeEvent*)
{
    arrange();
}

void OrderView::connectHandOvers()
{
    connect(keys->cmdSaldo, &TouchButton::clicked, this, &OrderView::saldoRequested);
    connect(keys->cmdZwRechnung, &TouchButton::clicked, this, &OrderView::interimBillRequested);
    connect(keys->cmdRechnung, &TouchButton::clicked, this, &OrderView::billRequested);
    connect(keys->cmdGutschein2, &TouchButton::clicked, this, &OrderView::voucherRequested);
    connect(keys->cmdBestellSplitt2, &TouchButton::clicked, this, [this] {
        if (hasRows())
            emit splitRequested();
    });
    connect(keys->cmdTischUmbuchen, &TouchButton::clicked, this, [this] {
        if (hasRows())
            emit moveRequested();
    });
    connect(keys->cmdArtDelete, &TouchButton::clicked, this, [this] {
        if (pbPlu->isVisible()) // while a PLU is typed, the bin corrects it and never touches a line
            return pbPlu->eraseDigit();
        if (const OrderRow* row = selectedRow())
            emit deleteRequested(OrderRow(*row)); // a copy: the receiver will rebuild the list
    });
}

void OrderView::arrange()
{
    const int keysHeight = std::min(frame.scaled(padHeight + orderKeysHeight), int(height() * keysShareLimit));
    const int stripHeight = keysHeight * orderKeysHeight / (padHeight + orderKeysHeight);
    const int padTop = height() - keysHeight;
    const int stripTop = height() - stripHeight;
    const int left = frame.scaled(listWidth);
    const int half = (left - keyGap) / 2;
    const int groupGap = 2 * keyGap;

    list->setScale(frame.dblLayoutScale);
    list->setGeometry(0, 0, left, padTop - groupGap);
    keys->pb10Key->setGeometry(0, padTop, half, stripTop - padTop - groupGap);
    keys->pbButton1->setGeometry(half + keyGap, padTop, left - half - keyGap, keys->pb10Key->height());
    keys->Picture2->setGeometry(0, stripTop, left, stripHeight);
    pbPlu->setGeometry(keys->Picture2->geometry());

    const int right = left + groupGap;
    const int menuHeight = (stripHeight - keyGap) / 2;
    catalogue->setGeometry(right, 0, width() - right, height() - menuHeight - groupGap);
    keys->pbMenu2->setGeometry(right, height() - menuHeight, width() - right, menuHeight);
    keys->setNarrow(frame.isNarrow());
    picBoxKeyboard->setGeometry(frame.isNarrow() ? rect() : catalogue->geometry());
}

void OrderView::showEntryState()
{
    const auto showOn = [](TouchButton* key, const QString& caption, bool armed) {
        key->setText(caption);
        key->setFace(armed ? colours::highlight : QColor());
    };
    const Placement& presets = entry.presets;
    showOn(keys->cmdMenge, (entry.strMenge + " x").trimmed(), !entry.strMenge.isEmpty());
    showOn(keys->cmdSitz, entry.seatKeyed ? presets.seat + " Sitz" : "Sitz", !presets.seat.isEmpty());
    showOn(keys->cmdGang, entry.courseOn ? presets.course + " Gang" : "Gang", entry.courseOn);
}

void OrderView::enableKeys()
{
    keys->enableFor(list->selectedRow(), list->selectedIndex(), list->rowCount());
    if (pbPlu->isVisible())
        keys->cmdArtDelete->setEnabled(true);
}

bool OrderView::mayChangeOrder()
{
    return checkMainRegisterLink(this, reg.session) && reg.order.isOpen();
}

} // namespace morvel
