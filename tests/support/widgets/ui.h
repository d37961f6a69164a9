#pragma once

#include "support/core/qt_values.h"
#include "support/widgets/preset_dialogs.h"

#include <QImage>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <utility>

// Works a screen as a user does: controls are found by name and get real mouse and key events.
// Whatever a user could not do (the control is missing, hidden, disabled or covered) ends the test.

namespace morvel {

/// Shows a screen as a window of its own, with the program's style, and gives it the keyboard.
void showScreen(QWidget* screen, const QSize& size = {1024, 768});

/// The control of that name on `root`, or `root` itself. Of several, one that a user can reach.
QWidget* findControl(QWidget* root, const QString& name);

/// The same with its type: `control<QComboBox>(screen, "cmbTax")`.
template <typename Control = QWidget>
Control* control(QWidget* root, const QString& name)
{
    if (auto* found = dynamic_cast<Control*>(findControl(root, name)))
        return found;
    throw std::runtime_error(name.toStdString() + " is a control of another type");
}

/// False also when there is no such control.
bool isShown(QWidget* root, const QString& name);
bool isEnabled(QWidget* root, const QString& name);

void click(QWidget* widget);
void click(QWidget* root, const QString& name);
/// Presses the mouse on the control's middle, moves it by `offset` with the button held, and lets go.
void drag(QWidget* root, const QString& name, const QPoint& offset);
/// Holds the control pressed for that long, as a finger does, and lets go.
void hold(QWidget* root, const QString& name, int milliseconds);
/// Clicks the button or tab with that caption; line breaks count as blanks.
void clickText(QWidget* root, const QString& caption);
/// Clicks a check box or toggle key unless it is in that state already.
void setChecked(QWidget* root, const QString& name, bool on);
/// Picks a combo box's entry by its text.
void choose(QWidget* root, const QString& name, const QString& entry);

/// Replaces the content of a box by typing.
void type(QWidget* root, const QString& name, const QString& text);
/// Fills every required box of the company data tab, for the inn "Zur Post" in 12345 Weiler.
void typeCompanyData(QWidget* root);
/// Types into whatever has the focus, as a scanner does; "\n" is Enter.
void typeKeys(QWidget* root, const QString& text);
void pressKey(QWidget* root, Qt::Key key);

/// What a label, box, button, combo box or group shows.
QString textOf(QWidget* root, const QString& name);
/// The entries of a combo box.
QStringList entriesOf(QWidget* root, const QString& name);

/// The rows of a list, each as its visible cells joined by "|".
QStringList rowsOf(QWidget* root, const QString& name);
QStringList columnOf(QWidget* root, const QString& name, int column);
void clickRow(QWidget* root, const QString& name, int row, int column = 0);
/// Clicks the first cell with that text.
void clickRow(QWidget* root, const QString& name, const QString& cellText);
void doubleClickRow(QWidget* root, const QString& name, int row);
/// Clicks the check box of a row.
void tickRow(QWidget* root, const QString& name, int row);
void clickHeader(QWidget* root, const QString& name, int column);

/// Runs pending events, layouts and deferred deletions.
void settle();
/// Runs events until the condition holds; false after five seconds.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// What has been painted on a widget since the last look.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* watched);

    QRegion take() { return std::exchange(painted, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion painted;
};

/// The widget's pixels as its window shows them once the pending paints are done.
QImage shownPixels(QWidget* widget);
/// Whether the window shows the widget as painting it anew would: nothing is stale.
[[nodiscard]] bool showsAsPaintedAnew(QWidget* widget);

/// When MORVEL_SCREENSHOTS names a folder, writes pictures of the widget's window at 800 x 600,
/// 1024 x 768 and 1920 x 1080 there.
void snapshot(QWidget* widget, const QString& name);

} // namespace morvel
