#include "register/order_entry/ui/tables/tile_board.h"

#include "widgets/controls.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"

#include <QPainter>

namespace morvel {
namespace {

constexpr int gap = 6;
constexpr int detailsSize = 11;

} // namespace

void Tile::paintEvent(QPaintEvent*)
{
    // A screen full of the pure colour would glare all night, so that is kept for a band and the rest is a tint of it.
    const QColor base = palette().color(QPalette::Base);
    const QColor tint = blend(face(), base, base.lightness() < 128 ? 0.7 : 0.55);
    const QColor ink = readableOn(tint);
    const QColor edge = blend(face(), colours::black, 0.25);
    const int band = std::clamp(height() / 10, 5, 14);
    QPainter painter(this);
    paintRounded(painter, rect(), face(), edge, cardRadius);
    painter.setClipRect(rect().adjusted(0, 0, 0, -band));
    paintRounded(painter, rect(), blend(tint, ink, isDown() ? 0.22 : underMouse() ? 0.06 : 0), edge, cardRadius);

    const QRect room = rect().adjusted(5, 2, -5, -band - 1);
    const QString rest = text().section('\n', 1).trimmed();
    QFont large = font();
    large.setBold(true);
    large.setPixelSize(std::clamp(std::min(height() / 4, width() / 7), 15, 34));
    QFont small = font();
    small.setPointSize(std::max(detailsSize, large.pixelSize() / 2));

    const QSize roomForDetails(room.width(), room.height() * 11 / 20);
    const int lower = rest.isEmpty() ? 0 : details.fit(rest, small, roomForDetails).height();
    const int upper = heading.fit(text().section('\n', 0, 0).trimmed(), large, room.size() - QSize(0, lower)).height();
    const int top = room.top() + (room.height() - upper - lower) / 2;
    painter.setPen(ink);
    heading.paint(painter, {room.left(), top, room.width(), upper}, Qt::AlignCenter);
    if (!rest.isEmpty())
        details.paint(painter, {room.left(), top + upper, room.width(), lower}, Qt::AlignCenter);
}

TileBoard::TileBoard(const QString& name, QString tileName, QWidget* parent)
    : QScrollArea(parent), baseName(std::move(tileName))
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(new QWidget);
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void TileBoard::setGrid(int columns, int rows)
{
    columnCount = std::max(columns, 1);
    rowCount = std::max(rows, 1);
    arrange();
}

void TileBoard::setTileArea(const QRect& area)
{
    setViewportMargins(area.left(), area.top(), rect().right() - area.right(), rect().bottom() - area.bottom());
}

void TileBoard::setCount(int count)
{
    if (count == shownCount)
        return;
    shownCount = count;
    for (int index = int(tiles.size()); index < count; ++index) {
        tiles.push_back(new Tile(indexedName(baseName, index), {}, widget()));
        connect(tiles.back(), &Tile::clicked, this, [this, index] { emit tileClicked(index); });
    }
    for (int index = 0; index < int(tiles.size()); ++index)
        tiles[index]->setVisible(index < count);
    arrange();
}

void TileBoard::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    arrange();
}

void TileBoard::arrange()
{
    const QSize room = viewport()->size();
    const auto left = [&](int column) { return column * (room.width() + gap) / columnCount; };
    const auto top = [&](int row) { return row * (room.height() + gap) / rowCount; };
    for (int index = 0; index < shownCount; ++index) {
        const int column = index % columnCount;
        const int row = index / columnCount;
        tiles[index]->setGeometry(left(column), top(row), left(column + 1) - left(column) - gap,
                                  top(row + 1) - top(row) - gap);
    }
    const int rowsInUse = (shownCount + columnCount - 1) / columnCount;
    widget()->resize(room.width(), top(std::max(rowsInUse, rowCount)) - gap);
    emit arranged();
}

} // namespace morvel
