// The frame's construction and geometry. Its views are switched in order_screen_views.cpp.

#include "register/order_entry/ui/order_screen.h"

#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/functions/function_panel.h"
#include "register/order_entry/ui/functions/reservation_panel.h"
#include "register/order_entry/ui/functions/transfer_panel.h"
#include "register/order_entry/ui/key_input.h"
#include "register/order_entry/ui/main_menu.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/tables/table_map_view.h"
#include "register/order_entry/ui/title_strip.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"

#include <QPaintEvent>
#include <QPainter>

namespace morvel {

OrderScreen::OrderScreen(Register& reg, QWidget* parent)
    : QWidget(parent), reg(reg), pbMain(named<QWidget>("pbMain", this)), menu(new MainMenu(pbMain)),
      title(new TitleStrip(pbMain)), tableMap(new TableMapView(reg, pbMain)), frameM2(new OrderView(reg, pbMain)),
      frameM4(new FunctionPanel(pbMain))
{
    setObjectName("frmMain");
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel, so the window need not fill it first
    frameM2->hide();
    frameM4->hide();
    connectMenu();
    connectViews();
    connectKeyInput();
    addOwnPanels();
}

void OrderScreen::connectMenu()
{
    onTap(menu->btnPic1, this, [this] { showTableView(); });
    onTap(menu->btnPic2, this, [this] { showCategories(PrinterGroup::Kitchen); });
    onTap(menu->btnPic3, this, [this] { showCategories(PrinterGroup::Counter); });
    onTap(menu->btnPic5, this, [this] { showFunctionPanel(); });
    onTap(menu->btnPic6, this, [this] { openCheckout(SplitMode::WholeBill); });
    onTap(menu->btnOffice, this, [this] { openOffice(&OrderScreen::officeRequested); });
    onTap(menu->btnKassenOffice, this, [this] { openOffice(&OrderScreen::registerOfficeRequested); });
    onTap(menu->btnLogoff, this, [this] { btnLogoff_Click(); });
    onTap(menu->btnPicExit, this, [this] { btnPicExit_Click(); });
    onTap(title->btnParkingTheke, this, [this] { showParkedOrders(OrderKind::Counter); });
    onTap(title->btnParkingAHaus, this, [this] { showParkedOrders(OrderKind::TakeAway); });
}

void OrderScreen::connectViews()
{
    connect(tableMap, &TableMapView::captionChanged, this, &OrderScreen::showCaption);
    connect(tableMap, &TableMapView::orderOpened, this, &OrderScreen::showOpenedOrder);
    connect(tableMap, &TableMapView::foreignTableRequested, this, &OrderScreen::foreignTableRequested);
    connect(tableMap, &TableMapView::parkedOrderReopened, this,
            [this] { frameM4->key(FunctionKey::Reserve)->setEnabled(false); });
    connect(tableMap, &TableMapView::tableViewRequested, this, [this] { runCommand(ScreenCommand::Reset); });

    connect(frameM2, &OrderView::billRequested, this, [this] { openCheckout(SplitMode::WholeBill); });
    connect(frameM2, &OrderView::splitRequested, this, [this] { openCheckout(SplitMode::Split); });
    connect(frameM2, &OrderView::moveRequested, this, [this] {
        withRight(Right::MoveItems, [this] {
            frameM4->ResetFunktionButtons();
            emit moveDialogRequested();
        });
    });
    connect(frameM2, &OrderView::rightNeeded, this, &OrderScreen::withRight);
    connect(frameM2, &OrderView::customerRequested, this, &OrderScreen::customerForOrderRequested);
    connect(frameM2, &OrderView::voucherRequested, this, [this] { emit voucherDialogRequested({}); });
}

void OrderScreen::connectKeyInput()
{
    const auto* keys = new KeyInput(reg, pbMain);
    connect(keys, &KeyInput::lockKeyTyped, this, &OrderScreen::btnLogoff_Click);
    connect(keys, &KeyInput::voucherScanned, this, [this](const QString& code) {
        if (reg.order.isOpen())
            emit voucherDialogRequested(code);
    });
    connect(keys, &KeyInput::seatTyped, this, [this](int seat) {
        // With a password in use, a digit may be the beginning of the lock's code.
        if (frameM2->isVisible() && reg.session.strPersonalPass.isEmpty())
            runAction(this, [&] { frameM2->setSeatOfSelectedLine(seat); });
    });
}

void OrderScreen::addOwnPanels()
{
    auto* reservations = new ReservationPanel(reg, this);
    frameM4->addPanel(reservations);
    connect(this, &OrderScreen::loaded, reservations, &ReservationPanel::reset);
    connect(reservations, &ReservationPanel::customerRequested, this, &OrderScreen::customerForReservationRequested);
    onTap(frameM4->key(FunctionKey::Reserve), this, [this, reservations] {
        reservations->rebuild();
        frameM4->markKey(FunctionKey::Reserve);
        frameM4->showPanel(reservations);
    });

    auto* transfer = new TransferPanel(reg, this);
    frameM4->addPanel(transfer);
    connect(transfer, &TransferPanel::handedOver, this, [this] {
        frameM2->populateWare();
        showCaption();
        UpdateParkingCounts();
    });
    onTap(frameM4->key(FunctionKey::Transfer), this, [this, transfer] {
        if (!asksForPassword(reg.settings))
            return;
        transfer->rebuild();
        frameM4->markKey(FunctionKey::Transfer);
        frameM4->showPanel(transfer);
    });

    onTap(frameM4->key(FunctionKey::Voucher), this, [this] { emit voucherDialogRequested({}); });
}

void OrderScreen::withRight(Right right, const std::function<void()>& action)
{
    runAction(this, [&] {
        if (hasRight(reg, right) || hasApproval(reg, right))
            action();
        else
            emit rightsPromptRequested(right, action);
    });
}

void OrderScreen::LayoutOrderScreen()
{
    geometryNow = frameGeometryFor(size(), reg.settings.number(setting::screenresolution));
    const QSize frameSize = geometryNow.pbMain.size();
    const QPoint corner = geometryNow.pbHinterGrund.topLeft();
    pbMain->setGeometry(geometryNow.pbMain);
    menu->setGeometry(0, corner.y(), corner.x(), frameSize.height() - corner.y());
    menu->setScale(geometryNow.dblLayoutScale);
    title->setGeometry(corner.x(), 0, frameSize.width() - corner.x(), corner.y());
    title->setLogoShown(!geometryNow.isNarrow());

    for (QWidget* view : QWidgetList{tableMap, frameM2, frameM4})
        view->setGeometry(geometryNow.view);
    tableMap->arrange(geometryNow);
    frameM2->LayoutOrderView(geometryNow);
    frameM4->arrange(geometryNow);
    update();
}

void OrderScreen::resizeEvent(QResizeEvent*)
{
    LayoutOrderScreen();
}

void OrderScreen::paintEvent(QPaintEvent* event)
{
    // Painted, not set as a palette, which the views and dialogs on the frame would inherit.
    QPainter painter(this);
    // The chosen background may be of any colour, and would glare between the order view's many keys.
    const QRect card = geometryNow.pbHinterGrund.translated(geometryNow.pbMain.topLeft());
    const QColor cardColour = frameM2->isHidden() ? look.varBackground : look.lngBackColor;
    // What a released key uncovers lies on the card, away from its round corners: one colour, nothing beneath it.
    const QRegion solid =
        QRegion(card.adjusted(cardRadius, 0, -cardRadius, 0)) + card.adjusted(0, cardRadius, 0, -cardRadius);
    if (cardColour.alpha() == 255 && (event->region() - solid).isEmpty()) {
        painter.fillRect(event->region().boundingRect(), cardColour);
        return;
    }
    painter.fillRect(rect(), look.varBackground);
    painter.fillRect(geometryNow.pbMain, colours::chrome);
    paintRounded(painter, card, cardColour, {}, cardRadius);
}

} // namespace morvel
