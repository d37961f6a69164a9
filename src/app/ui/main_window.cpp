#include "app/ui/main_window.h"

#include "core/version.h"
#include "widgets/controls.h"
#include "widgets/look/colours.h"
#include "widgets/look/icons.h"

#include <QCloseEvent>

namespace morvel {

MainWindow::MainWindow()
{
    setObjectName("MainWindow");
    setWindowTitle(programName);
    setWindowIcon(icon("logo", colours::accentSoft));
    setMinimumSize(800, 600);
    resize(1024, 768);
}

void MainWindow::present(QWidget* screen)
{
    if (current && current != screen) {
        if (current->testAttribute(Qt::WA_DeleteOnClose))
            discard(current);
        else
            current->hide();
    }
    current = screen;
    const QString title = screen->windowTitle().trimmed();
    setWindowTitle(title.isEmpty() ? QString(programName) : QString("%1 – %2").arg(programName, title));
    screen->setGeometry(rect());
    screen->show();
    screen->lower(); // below any overlay that is open on the window
    if (!screen->isAncestorOf(focusWidget()))
        screen->setFocus();
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    if (current)
        current->setGeometry(rect());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close that the program or the system's shutdown makes is not spontaneous and goes through.
    if (!event->spontaneous())
        return;
    event->ignore();
    emit closeRequested();
}

} // namespace morvel
