#include "widgets/dialogs/overlay.h"

#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"
#include "widgets/look/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace morvel {
namespace {

constexpr int screenMargin = 8;
constexpr int cardPadding = 16;

/// The host may be a coloured panel, whose text colour would not suit the card.
QPalette cardPalette()
{
    QPalette onCard;
    onCard.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Light));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        onCard.setColor(group, QPalette::WindowText, QGuiApplication::palette().color(group, QPalette::WindowText));
    return onCard;
}

} // namespace

Overlay::Overlay(const QString& name, QWidget* host)
    : QWidget(host), surface(new Card(this)), occluder(new QWidget(host)), titleRow(new QWidget),
      lblTitle(makeHeading("lblTitle")), content(new QVBoxLayout)
{
    setObjectName(name);
    hide();
    occluder->hide();
    // It paints nothing itself: the card above it paints each of its pixels in the same pass.
    occluder->setAttribute(Qt::WA_OpaquePaintEvent);
    surface->installEventFilter(this);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    host->installEventFilter(this);
    surface->setPalette(cardPalette());

    auto* title = new QHBoxLayout(titleRow);
    title->setContentsMargins({});
    title->addWidget(lblTitle, 1);
    lblTitle->setWordWrap(true);

    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(cardPadding, cardPadding - 4, cardPadding, cardPadding);
    column->setSpacing(8);
    column->addWidget(titleRow);
    column->addLayout(content, 1);
    titleRow->hide();

    // A key takes no focus, so a tap on it would hand the focus to the overlay, away from the box that is typed in.
    connect(qApp, &QApplication::focusChanged, this, [overlay = static_cast<QWidget*>(this)](QWidget*, QWidget* now) {
        QWidget* const inside = now != overlay && overlay->isAncestorOf(now) ? now : nullptr;
        if (overlay->focusProxy() != inside)
            overlay->setFocusProxy(inside);
    });
}

Overlay::~Overlay()
{
    delete occluder; // it belongs to the host, which may live on
}

void Overlay::setTitle(const QString& title)
{
    lblTitle->setText(title);
    titleRow->show();
}

TouchButton* Overlay::addCloseKey(const QString& name)
{
    closeKey = new TouchButton(name, {}, "close", KeyRole::Quiet);
    titleRow->layout()->addWidget(closeKey);
    titleRow->show();
    connect(closeKey, &TouchButton::clicked, this, &Overlay::cancel);
    return closeKey;
}

void Overlay::setCardSize(const QSize& size)
{
    cardSize = size;
    placeCard();
}

void Overlay::open()
{
    if (isHidden())
        focusBefore = window()->focusWidget();
    surface->setPalette(cardPalette()); // the colour scheme may have changed since it was made
    setGeometry(parentWidget()->rect());
    show();
    raise();
    placeCard();
    if (occluder)
        occluder->stackUnder(this);
    setFocus();
}

void Overlay::dismiss()
{
    if (isHidden())
        return;
    if (focusBefore && focusBefore->isVisible())
        focusBefore->setFocus();
    hide();
    setFocusProxy(nullptr);
    emit closed();
}

void Overlay::cancel()
{
    dismiss();
    emit cancelled();
}

bool Overlay::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        placeCard();
    if (event->type() == QEvent::Show && occluder) {
        occluder->setGeometry(coveredByCard());
        occluder->stackUnder(this);
        occluder->show();
    } else if (event->type() == QEvent::Hide && occluder) {
        occluder->hide();
    }
    if (event->type() == QEvent::ShortcutOverride) { // or Alt and a letter would open the menus below
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    if (watched == surface && occluder && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        occluder->setGeometry(coveredByCard());
    return false;
}

void Overlay::paintEvent(QPaintEvent* event)
{
    // Blending is slow, and each key on the card would wait for it.
    const QRect covered = coveredByCard().translated(-pos());
    QPainter painter(this);
    for (const QRect& piece : event->region() - covered)
        painter.fillRect(piece, colours::veil);
}

void Overlay::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit enterPressed();
    else if (event->key() == Qt::Key_Escape && closeKey)
        cancel();
}

bool Overlay::focusNextPrevChild(bool next)
{
    QWidget* const start = window()->focusWidget();
    if (isHidden() || !start)
        return QWidget::focusNextPrevChild(next);
    const auto step = [next](QWidget* from) { return next ? from->nextInFocusChain() : from->previousInFocusChain(); };
    for (QWidget* candidate = step(start); candidate != start; candidate = step(candidate)) {
        if (isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() && !candidate->focusProxy() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

QRect Overlay::coveredByCard() const
{
    return surface->geometry().marginsRemoved(QMargins() + cardRadius).translated(pos());
}

void Overlay::placeCard()
{
    // A card grows with the screen as the office does, its type with it, so that it stays in proportion.
    if (const int points = officePointSize(width()); surface->font().pointSize() != points)
        setFontSize(surface, points);
    if (const QRect area = cardArea(); area.isValid())
        return surface->setGeometry(area);
    QSize wanted = cardSize.isValid() ? cardSize * layoutScale(width()) : surface->sizeHint();
    wanted = wanted.expandedTo(surface->minimumSizeHint());
    // Wrapped text needs its height; a card that was given a height keeps it as far as its content allows.
    if (surface->hasHeightForWidth() && cardSize.height() > 0)
        wanted.setHeight(std::max(wanted.height(), surface->layout()->minimumHeightForWidth(wanted.width())));
    else if (surface->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), surface->heightForWidth(wanted.width())));
    surface->resize(wanted.boundedTo(size() - QSize(2 * screenMargin, 2 * screenMargin)));
    surface->move((width() - surface->width()) / 2, std::max(0, (height() - surface->height()) / 2));
}

} // namespace morvel
