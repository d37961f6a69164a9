#pragma once

#include "widgets/look/fitted_text.h"

#include <QAbstractButton>
#include <QColor>

namespace morvel {

/// What a key is for, which decides its colour unless it is given a face of its own.
enum class KeyRole {
    Plain,
    Primary, ///< the step that the screen is there for
    Confirm, ///< pay, book
    Danger,  ///< void, delete
    Quiet,   ///< no face until it is pressed
};

/// The program's push button. It takes no focus, so typing goes on in the box that has it. The
/// caption is plain text ("&" is a character) and is never clipped. `setCheckable` makes it a toggle.
class TouchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TouchButton(const QString& name, const QString& caption = {}, QWidget* parent = nullptr);
    TouchButton(const QString& name, const QString& caption, const QString& iconName, KeyRole role = KeyRole::Plain,
                QWidget* parent = nullptr);

    void setRole(KeyRole role);
    /// An invalid colour returns to the role's.
    void setFace(const QColor& colour);
    /// Used where it can be read on the face; else black or white is.
    void setTextColour(const QColor& colour);
    /// A drawing of resources/icons, shown above the caption on a tall key and beside it on a flat one.
    void setIconName(const QString& name);
    /// The caption's size in points where there is room for it.
    void setFontSize(int points);
    /// Bounds for the size in pixels at which the caption is drawn: never below `smallest`, never above `largest`
    /// (0 for the font's own), so that keys side by side can share one size.
    void setCaptionPixels(int smallest, int largest);
    /// The largest size in pixels, within those bounds, at which a caption without a drawing fits the key as it is.
    int fittingCaptionPixels();
    /// The size in pixels at which the caption was drawn last.
    int captionPixels() const { return fittedCaption.pixelSize(); }

    /// The colours and drawing that the key shows at rest.
    QColor face() const;
    QColor textColour() const;
    QString iconName() const { return drawing; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintContent(QPainter& painter, const QColor& ink);

    KeyRole keyRole = KeyRole::Plain;
    QColor ownFace;
    QColor ownInk;
    QString drawing;
    QFont captionFont() const;
    QRect captionRoom() const;

    FittedText fittedCaption;
    int smallestCaption = 0;
    int largestCaption = 0;
};

} // namespace morvel
