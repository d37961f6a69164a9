#pragma once

#include <QWidget>

#include <vector>

namespace morvel {

class TouchButton;

/// Keys of equal size in rows and columns that fill the widget. Key i is named "keyName(i)";
/// a hidden key leaves its slot empty.
class KeyGrid : public QWidget {
    Q_OBJECT

public:
    KeyGrid(const QString& keyName, int columns, int rows, QWidget* parent = nullptr);

    /// Changes the number of slots; the keys that remain keep their look.
    void setGrid(int columns, int rows);
    /// Makes as many rows as these captions need, and hides the keys that get none.
    void showCaptions(const QStringList& captions, int columns);
    /// The distance between keys, in pixels.
    void setGap(int pixels);
    /// Gives every caption one size, the largest at which all of them fit, and none below `smallestPixels`. Where
    /// not all fit at that size, each key takes its own, again not below it.
    void setEvenCaptions(int smallestPixels);
    /// Shows another widget, such as a back key, in a slot whose own key is then hidden.
    void place(QWidget* widget, int slot);

    int count() const { return int(keys.size()); }
    TouchButton* key(int index) const { return keys.at(index); }
    QRect slotRect(int slot) const;

    QSize sizeHint() const override;

signals:
    void keyClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void evenOutCaptions();

    QString baseName;
    int columnCount = 1;
    int rowCount = 1;
    int gap = 3;
    int smallestCaption = -1; ///< -1 while each key sizes its caption alone
    std::vector<TouchButton*> keys;
    std::vector<std::pair<QWidget*, int>> guests;
};

} // namespace morvel
