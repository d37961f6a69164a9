#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace morvel {

class Card;
class TouchButton;

/// A card in the middle of a dimmed screen: the base of the register's dialogs and panels. While
/// it is open, neither taps nor keys reach what lies below. It doesn't block: results are signals.
class Overlay : public QWidget {
    Q_OBJECT

public:
    /// Made hidden; it covers `host` and follows its size.
    Overlay(const QString& name, QWidget* host);
    ~Overlay() override;

    /// Shows the title row, whose label is named "lblTitle".
    void setTitle(const QString& title);
    /// Adds a close key to the title row. That key and Escape then call `cancel`.
    TouchButton* addCloseKey(const QString& name);
    /// The card's size in a frame up to 1024 pixels wide; it grows in a wider frame and never
    /// exceeds the host. Without it the card is as large as its content asks; with a height of 0, as high.
    void setCardSize(const QSize& size);

    /// Where the content goes.
    QVBoxLayout* body() const { return content; }
    Card* card() const { return surface; }

    /// Shows it in front and takes the keyboard focus; focus a box afterwards to type there.
    void open();
    /// Hides it and gives the focus back.
    void dismiss();
    /// Dismisses it without a result.
    virtual void cancel();

signals:
    /// Enter was pressed anywhere on the card.
    void enterPressed();
    void cancelled();
    /// Follows every `dismiss`, so also `cancel`.
    void closed();

protected:
    /// Where the card lies, unless that is the middle.
    virtual QRect cardArea() const { return {}; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeCard();
    /// The card's inside, where the card's face is sure to cover what lies below.
    QRect coveredByCard() const;

    Card* surface;
    /// A widget of the host just below the overlay, under the card's inside, that counts as opaque: what the card
    /// hides is then not painted, however often a key on the card is. The host may delete it first.
    QPointer<QWidget> occluder;
    QWidget* titleRow;
    QLabel* lblTitle;
    QVBoxLayout* content;
    TouchButton* closeKey = nullptr;
    QSize cardSize;
    QPointer<QWidget> focusBefore;
};

} // namespace morvel
