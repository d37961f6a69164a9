#pragma once

#include <QPointer>
#include <QWidget>

namespace morvel {

/// The program's one window. Login, order screen and back office take turns in it, so changing
/// between them neither flickers nor needs a window manager.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow();

    /// Lets a screen, which is a child of this window, fill it, and hides the one before. A screen
    /// with `Qt::WA_DeleteOnClose` is deleted when it is left; any other is kept for its next turn.
    void present(QWidget* screen);
    QWidget* currentScreen() const { return current; }

signals:
    /// The window manager asks to close the window; it stays until the program ends itself.
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> current;
};

} // namespace morvel
