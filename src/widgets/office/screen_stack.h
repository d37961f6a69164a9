#pragma once

#include "widgets/controls.h"

#include <QStackedWidget>

namespace morvel {

class OfficeScreen;

/// The back office's screens one on another. The top one is shown; those below keep their list, selection and typed
/// text until the one above them closes. Each is asked `mayLeave` before it is closed.
class ScreenStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit ScreenStack(QWidget* parent = nullptr);

    /// Takes the screen, shows it on top and loads it.
    void push(OfficeScreen* screen);

    /// Closes the top screen, if it may be left, and shows the one below again. False when it stays.
    bool pop();

    /// Closes the screens from the top down for as long as each may be left. False when one stays.
    bool clear();

    OfficeScreen* top() const;
    int depth() const { return count(); }

    /// The stack that holds the widget, or none.
    static ScreenStack* holding(const QWidget* widget);

signals:
    /// The status texts of the top screen, also when another becomes the top one; empty ones when none is left.
    void statusChanged(const QString& title, const QString& detail);
    /// A screen was pushed or closed.
    void topChanged();

protected:
    /// A wide screen gets larger type in its lists and boxes, up to a quarter more at 1920 pixels.
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTop();
};

} // namespace morvel
