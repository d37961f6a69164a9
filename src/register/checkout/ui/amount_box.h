#pragma once

#include <QWidget>

class QLabel;

namespace morvel {

/// One field of the totals column: a caption above a large amount, which is a label or an entry box.
class AmountBox : public QWidget {
    Q_OBJECT

public:
    enum class Look {
        Plain,
        Total,  ///< the figure that the guest is told
        Typing, ///< the keypad types here
    };

    AmountBox(const QString& name, QLabel* caption, QWidget* amount, QWidget* parent = nullptr);

    void setLook(Look newLook);

signals:
    /// On the caption, the amount or beside them.
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor fill() const;

    QLabel* caption;
    QWidget* amount;
    Look look = Look::Plain;
};

} // namespace morvel
