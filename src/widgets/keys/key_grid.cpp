#include "widgets/keys/key_grid.h"

#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"

#include <limits>

namespace morvel {

KeyGrid::KeyGrid(const QString& keyName, int columns, int rows, QWidget* parent) : QWidget(parent), baseName(keyName)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setGrid(columns, rows);
}

void KeyGrid::setGrid(int columns, int rows)
{
    columnCount = std::max(columns, 1);
    rowCount = std::max(rows, 1);
    while (count() > columnCount * rowCount) {
        // Later, because the key's own click may be what changes the grid.
        keys.back()->hide();
        keys.back()->setObjectName({});
        keys.back()->deleteLater();
        keys.pop_back();
    }
    while (count() < columnCount * rowCount) {
        const int index = count();
        auto* button = new TouchButton(indexedName(baseName, index), {}, this);
        connect(button, &TouchButton::clicked, this, [this, index] { emit keyClicked(index); });
        button->show();
        keys.push_back(button);
    }
    arrange();
}

void KeyGrid::showCaptions(const QStringList& captions, int columns)
{
    columns = std::max(columns, 1);
    setGrid(columns, (int(captions.size()) + columns - 1) / columns);
    for (int index = 0; index < count(); ++index) {
        keys[index]->setText(captions.value(index));
        keys[index]->setVisible(index < captions.size());
    }
    evenOutCaptions();
}

void KeyGrid::setEvenCaptions(int smallestPixels)
{
    smallestCaption = smallestPixels;
    evenOutCaptions();
}

void KeyGrid::evenOutCaptions()
{
    if (smallestCaption < 0)
        return;
    int shared = std::numeric_limits<int>::max();
    for (TouchButton* key : keys) {
        key->setCaptionPixels(smallestCaption, 0);
        if (!key->isHidden() && !key->text().isEmpty() && key->iconName().isEmpty())
            shared = std::min(shared, key->fittingCaptionPixels());
    }
    if (shared == std::numeric_limits<int>::max())
        return;
    for (TouchButton* key : keys)
        key->setCaptionPixels(smallestCaption, shared > smallestCaption ? shared : 0);
}

void KeyGrid::setGap(int pixels)
{
    gap = pixels;
    arrange();
}

void KeyGrid::place(QWidget* widget, int slot)
{
    std::erase_if(guests, [widget](const auto& guest) { return guest.first == widget; });
    guests.emplace_back(widget, slot);
    key(slot)->hide();
    widget->setParent(this);
    widget->setGeometry(slotRect(slot));
    widget->show();
}

QRect KeyGrid::slotRect(int slot) const
{
    const QRect area = contentsRect();
    const auto left = [&](int column) { return area.left() + column * (area.width() + gap) / columnCount; };
    const auto top = [&](int row) { return area.top() + row * (area.height() + gap) / rowCount; };
    const int column = slot % columnCount;
    const int row = slot / columnCount;
    return {left(column), top(row), left(column + 1) - left(column) - gap, top(row + 1) - top(row) - gap};
}

QSize KeyGrid::sizeHint() const
{
    return {columnCount * 80, rowCount * 52};
}

void KeyGrid::resizeEvent(QResizeEvent*)
{
    arrange();
}

void KeyGrid::arrange()
{
    for (int index = 0; index < count(); ++index)
        keys[index]->setGeometry(slotRect(index));
    for (const auto& [widget, slot] : guests)
        widget->setGeometry(slotRect(slot));
    evenOutCaptions();
}

} // namespace morvel
