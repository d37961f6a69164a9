#include "widgets/dialogs/wait_window.h"

#include "widgets/controls.h"
#include "widgets/dialogs/overlay.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace morvel {
namespace {

/// A turning arc; it moves whenever the long step lets events through.
class Spinner : public QWidget {
public:
    Spinner()
    {
        setFixedSize(48, 48);
        startTimer(40);
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        degrees = (degrees + 14) % 360;
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        constexpr int stepsPerDegree = 16;
        const QRect ring = rect().adjusted(4, 4, -4, -4);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Mid), 4));
        painter.drawEllipse(ring);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(ring, -degrees * stepsPerDegree, 100 * stepsPerDegree);
    }

private:
    int degrees = 0;
};

} // namespace

WaitWindow::WaitWindow(QWidget* screen) : frmSetup(new Overlay("frmSetup", screen->window()))
{
    frmSetup->setWindowTitle("Setup");
    frmSetup->setCursor(Qt::WaitCursor);
    frmSetup->setCardSize({300, 150});
    frmSetup->body()->addWidget(new Spinner, 0, Qt::AlignCenter);
    frmSetup->body()->addWidget(makeHeading("lblWait", "... warten Sie ..."), 0, Qt::AlignCenter);
    frmSetup->open();
    frmSetup->repaint();
}

WaitWindow::~WaitWindow()
{
    if (!frmSetup)
        return;
    frmSetup->dismiss();
    delete frmSetup;
}

} // namespace morvel
