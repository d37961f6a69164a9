#include "register/order_entry/ui/tables/table_grid_view.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/ui/tables/tile_board.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/appearance.h"
#include "widgets/look/twips.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr QColor parkedFace = colourFromNumber(65535);
constexpr int parkedColumns = 5;
constexpr int parkedRows = 8;
constexpr int usualMaxOrder = 60;
constexpr int tallestMenuKey = 120;

} // namespace

TableGridView::TableGridView(const Services& services, QWidget* parent)
    : QWidget(parent), services(services), pbAktTische(new TileBoard("pbAktTische", "lblSTische", this)),
      pbAktTheke(new TileBoard("pbAktTheke", "lblThekeBestell", this)),
      pbAktBestell(new TileBoard("pbAktBestell", "lblAusserBestell", this)),
      lblReserbText(makeLabel("lblReserbText", {}, this)), pbTischMenu(named<QWidget>("pbTischMenu", this)),
      cmdAllTisch(new TouchButton("cmdAllTisch", "Tische", "table")),
      cmdOrderTheke(new TouchButton("cmdOrderTheke", "neu:\nTheke", "drink", KeyRole::Primary)),
      cmdOrderAusserHaus(new TouchButton("cmdOrderAusserHaus", "neu:\naußer Haus", "takeaway", KeyRole::Primary)),
      cmdAllOrderTheke(new TouchButton("cmdAllOrderTheke", "offen:\nTheke", "list")),
      cmdAllOrderAusserHaus(new TouchButton("cmdAllOrderAusserHaus", "offen:\naußer Haus", "list"))
{
    setObjectName("frameM1");
    buildMenu();
    setColours(lblReserbText, colours::chrome, colours::white);
    lblReserbText->setMargin(10);
    lblReserbText->hide();

    connect(pbAktTische, &TileBoard::arranged, this, &TableGridView::placeReservationMarks);
    connect(pbAktTische, &TileBoard::tileClicked, this,
            [this](int index) { emit tableTapped(Id(tables.at(index).number)); });
    for (TileBoard* board : {pbAktTheke, pbAktBestell}) {
        board->setGrid(parkedColumns, parkedRows);
        connect(board, &TileBoard::tileClicked, this,
                [this](int index) { emit parkedOrderTapped(Id(parked.at(index).orderNumber)); });
    }
    showTables();
}

void TableGridView::buildMenu()
{
    auto* column = new QVBoxLayout(pbTischMenu);
    column->setContentsMargins({});
    column->setSpacing(6);
    for (TouchButton* key : {cmdAllTisch, cmdAllOrderTheke, cmdAllOrderAusserHaus, cmdOrderTheke, cmdOrderAusserHaus}) {
        if (key == cmdOrderTheke)
            column->addStretch(1);
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        key->setMaximumHeight(tallestMenuKey);
        column->addWidget(key, 5);
    }

    connect(cmdAllTisch, &TouchButton::clicked, this, &TableGridView::allTablesRequested);
    const auto offer = [this](OrderKind kind, TouchButton* newKey, TouchButton* listKey) {
        connect(newKey, &TouchButton::clicked, this, [this, kind] { emit newOrderRequested(kind); });
        connect(listKey, &TouchButton::clicked, this,
                [this, kind] { runAction(this, [&] { ShowParkedOrders(kind); }); });
    };
    offer(OrderKind::Counter, cmdOrderTheke, cmdAllOrderTheke);
    offer(OrderKind::TakeAway, cmdOrderAusserHaus, cmdAllOrderAusserHaus);
}

void TableGridView::load()
{
    const Settings& settings = services.settings;
    pbAktTische->setGrid(settings.number(setting::TischCols, 5), settings.number(setting::TischRows, 6));
    setFontSize(pbTischMenu, appearanceOf(settings).intKassenFormFont);
}

void TableGridView::arrange(const FrameGeometry& frame)
{
    const int menuWidth = pixelsOf(1500);
    const int inset = frame.scaled(120);
    pbTischMenu->setGeometry(width() - menuWidth - inset, inset, menuWidth, height() - 2 * inset);
    for (TileBoard* board : {pbAktTische, pbAktTheke, pbAktBestell}) {
        board->setGeometry(0, 0, width() - menuWidth - pixelsOf(240), height() - pixelsOf(45));
        // The tiles end level with the menu's keys, and as far from them as from the edge.
        board->setTileArea({inset, inset, pbTischMenu->x() - 2 * inset, pbTischMenu->height()});
    }
}

void TableGridView::showTables()
{
    showBoard(pbAktTische, cmdAllTisch);
}

void TableGridView::showBoard(TileBoard* board, TouchButton* key)
{
    for (TileBoard* candidate : {pbAktTische, pbAktTheke, pbAktBestell})
        candidate->setVisible(candidate == board);
    for (TouchButton* candidate : {cmdAllTisch, cmdAllOrderTheke, cmdAllOrderAusserHaus})
        candidate->setFace(candidate == key ? colours::highlight : QColor());
}

void TableGridView::DrawTischOverview()
{
    tables = gridTables(services);
    pbAktTische->setCount(int(tables.size()));
    for (int index = 0; index < int(tables.size()); ++index) {
        Tile* tile = pbAktTische->tile(index);
        tile->setText(tables[index].caption);
        tile->setFace(colourFromNumber(tables[index].color));
        reservationMark(index)->setVisible(!tables[index].reservations.isEmpty());
    }
    placeReservationMarks();
}

void TableGridView::ShowParkedOrders(OrderKind kind)
{
    const bool counter = kind == OrderKind::Counter;
    TileBoard* board = counter ? pbAktTheke : pbAktBestell;
    parked = parkedOrders(services, kind);
    board->setCount(int(parked.size()));
    for (int index = 0; index < board->count(); ++index) {
        const ParkedOrder& order = parked[index];
        board->tile(index)->setText((counter ? " Tresen " : " Bestellung ") + QString::number(order.alias) +
                                    "\n Gesamt: " + formatCents(order.total));
        board->tile(index)->setFace(parkedFace);
    }
    showBoard(board, counter ? cmdAllOrderTheke : cmdAllOrderAusserHaus);
}

void TableGridView::setParkedCounts(int counter, int takeAway)
{
    const int intMaxOrder = services.settings.number(setting::MaxOrder, usualMaxOrder);
    cmdAllOrderTheke->setEnabled(counter > 0);
    cmdAllOrderAusserHaus->setEnabled(takeAway > 0);
    cmdOrderTheke->setEnabled(counter < intMaxOrder);
    cmdOrderAusserHaus->setEnabled(takeAway < intMaxOrder);
}

TouchButton* TableGridView::reservationMark(int index)
{
    if (index == int(imgReserv.size())) {
        auto* mark =
            new TouchButton(indexedName("imgReserv", index), {}, "clock", KeyRole::Danger, pbAktTische->tile(index));
        connect(mark, &TouchButton::pressed, this, [this, index] { showReservations(index); });
        connect(mark, &TouchButton::released, lblReserbText, &QLabel::hide);
        imgReserv.push_back(mark);
    }
    return imgReserv.at(index);
}

void TableGridView::placeReservationMarks()
{
    for (TouchButton* mark : imgReserv) {
        const QSize tile = mark->parentWidget()->size();
        const int side = std::clamp(tile.height() / 3, 26, 44);
        mark->setGeometry(tile.width() - side - 2, 2, side, side);
    }
}

void TableGridView::showReservations(int index)
{
    lblReserbText->setText(tables.at(index).reservations);
    lblReserbText->adjustSize();
    const QRect mark(imgReserv[index]->mapTo(this, QPoint()), imgReserv[index]->size());
    const QSize text = lblReserbText->size();
    const bool fitsBelow = mark.bottom() + text.height() < pbAktTische->height();
    const bool fitsBeside = mark.right() + text.width() < pbAktTische->width();
    lblReserbText->move(std::max(0, fitsBeside ? mark.right() + 1 : mark.left() - text.width()),
                        std::max(0, fitsBelow ? mark.bottom() + 1 : mark.top() - text.height()));
    lblReserbText->raise();
    lblReserbText->show();
}

} // namespace morvel
