#pragma once

#include "widgets/keys/touch_button.h"

#include <QScrollArea>

#include <vector>

namespace morvel {

/// A table or a parked order. The first line of its caption stands out; the others tell holder or total.
class Tile : public TouchButton {
    Q_OBJECT

public:
    using TouchButton::TouchButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FittedText heading;
    FittedText details;
};

/// Tiles of equal size in rows; it scrolls when there are more than fit. Tile i is named "tileName(i)".
class TileBoard : public QScrollArea {
    Q_OBJECT

public:
    TileBoard(const QString& name, QString tileName, QWidget* parent);

    /// The board shows that many columns and rows at a time.
    void setGrid(int columns, int rows);
    /// The part of the board, at its present size, that the tiles take.
    void setTileArea(const QRect& area);

    /// Shows the first `count` tiles, making those that are missing, and hides the rest.
    void setCount(int count);
    int count() const { return shownCount; }
    Tile* tile(int index) const { return tiles.at(index); }

signals:
    void tileClicked(int index);
    /// The tiles have new places.
    void arranged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QString baseName;
    int columnCount = 1;
    int rowCount = 1;
    int shownCount = 0;
    std::vector<Tile*> tiles;
};

} // namespace morvel
