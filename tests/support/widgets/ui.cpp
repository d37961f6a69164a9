#include "support/widgets/ui.h"

#include "widgets/look/appearance.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>

namespace morvel {
namespace {

[[noreturn]] void fail(const QString& problem)
{
    throw std::runtime_error(problem.toStdString());
}

QString describe(const QWidget* widget)
{
    while (widget->objectName().isEmpty() && widget->parentWidget())
        widget = widget->parentWidget();
    return widget->objectName();
}

QPoint tapPoint(const QWidget* widget)
{
    const bool hasMark = qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
    return hasMark ? QPoint(10, widget->height() / 2) : widget->rect().center();
}

/// What keeps a user from touching the widget at that point; "" when nothing does.
QString obstacle(const QWidget* widget, const QPoint& point)
{
    if (!widget->isVisible())
        return "hidden";
    if (!widget->isEnabled())
        return "disabled";
    const QWidget* top = widget->window()->childAt(widget->mapTo(widget->window(), point));
    if (top && !widget->isAncestorOf(top) && !top->isAncestorOf(widget))
        return "covered by " + describe(top);
    return {};
}

void requireReachable(QWidget* widget, const QPoint& point)
{
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(above))
            area->ensureWidgetVisible(widget);
    }
    if (const QString reason = obstacle(widget, point); !reason.isEmpty())
        fail(describe(widget) + " is " + reason);
}

void clickAt(QWidget* widget, const QPoint& point)
{
    requireReachable(widget, point);
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    settle();
}

/// The candidate a user would mean: reachable, else visible, else any.
QWidget* mostPresent(const QList<QWidget*>& candidates)
{
    const auto rank = [](const QWidget* widget) {
        return int(widget->isVisible()) + int(obstacle(widget, tapPoint(widget)).isEmpty());
    };
    return candidates.isEmpty() ? nullptr : *std::ranges::max_element(candidates, {}, rank);
}

QWidget* lookUp(QWidget* root, const QString& name)
{
    settle();
    return root->objectName() == name ? root : mostPresent(root->findChildren<QWidget*>(name));
}

void sendKey(QWidget* root, Qt::Key key, const QString& text)
{
    QWidget* focused = root->window()->focusWidget();
    QTest::sendKeyEvent(QTest::Click, focused ? focused : root, key, text, Qt::NoModifier);
}

QPoint cellPoint(QAbstractItemView* list, int row, int column)
{
    const QModelIndex cell = list->model()->index(row, column);
    if (!cell.isValid())
        fail(QString("%1 has no row %2").arg(list->objectName()).arg(row));
    list->scrollTo(cell);
    return list->visualRect(cell).center();
}

QHeaderView* headerOf(QAbstractItemView* list)
{
    if (const auto* table = qobject_cast<QTableView*>(list))
        return table->horizontalHeader();
    const auto* tree = qobject_cast<QTreeView*>(list);
    return tree ? tree->header() : nullptr;
}

} // namespace

void showScreen(QWidget* screen, const QSize& size)
{
    installStyle();
    screen->resize(size);
    screen->show();
    screen->activateWindow();
    settle();
}

QWidget* findControl(QWidget* root, const QString& name)
{
    QWidget* found = lookUp(root, name);
    if (!found)
        fail("there is no control named " + name);
    return found;
}

bool isShown(QWidget* root, const QString& name)
{
    const QWidget* found = lookUp(root, name);
    return found && found->isVisible();
}

bool isEnabled(QWidget* root, const QString& name)
{
    return findControl(root, name)->isEnabled();
}

void click(QWidget* widget)
{
    settle();
    clickAt(widget, tapPoint(widget));
}

void click(QWidget* root, const QString& name)
{
    click(findControl(root, name));
}

void drag(QWidget* root, const QString& name, const QPoint& offset)
{
    QWidget* widget = findControl(root, name);
    const QPoint from = tapPoint(widget);
    requireReachable(widget, from);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    const QPoint to = from + offset;
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    settle();
}

void hold(QWidget* root, const QString& name, int milliseconds)
{
    QWidget* widget = findControl(root, name);
    requireReachable(widget, tapPoint(widget));
    QTest::mousePress(widget, Qt::LeftButton, {}, tapPoint(widget));
    QTest::qWait(milliseconds);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, tapPoint(widget));
    settle();
}

void clickText(QWidget* root, const QString& caption)
{
    settle();
    QList<QWidget*> buttons;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().simplified() == caption.simplified())
            buttons << button;
    }
    if (QWidget* button = mostPresent(buttons))
        return click(button);
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->isVisible() && bar->tabText(tab).simplified() == caption.simplified())
                return clickAt(bar, bar->tabRect(tab).center());
        }
    }
    fail("no button shows " + caption);
}

void setChecked(QWidget* root, const QString& name, bool on)
{
    if (auto* button = control<QAbstractButton>(root, name); button->isChecked() != on)
        click(button);
}

void choose(QWidget* root, const QString& name, const QString& entry)
{
    auto* combo = control<QComboBox>(root, name);
    requireReachable(combo, tapPoint(combo));
    const int index = combo->findText(entry);
    if (index < 0)
        fail(name + " has no entry " + entry + " among " + entriesOf(root, name).join('|'));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    settle();
}

void type(QWidget* root, const QString& name, const QString& text)
{
    QWidget* box = findControl(root, name);
    requireReachable(box, tapPoint(box));
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, text);
}

void typeCompanyData(QWidget* root)
{
    for (const auto& [box, text] : {std::pair{"txtFirma", "Zur Post"},
                                    {"txtStrasse", "Markt 1"},
                                    {"txtPLZ", "12345"},
                                    {"txtOrt", "Weiler"},
                                    {"txtUStID", "DE1"},
                                    {"txtSteuernr", "1/2"}})
        type(root, box, text);
}

void typeKeys(QWidget* root, const QString& text)
{
    QWidget* window = root->window();
    for (const QChar character : text) {
        if (character == '\n')
            sendKey(window, Qt::Key_Return, "\r");
        else
            sendKey(window, Qt::Key(character.toUpper().unicode()), character);
    }
    settle();
}

void pressKey(QWidget* root, Qt::Key key)
{
    sendKey(root, key, key == Qt::Key_Return || key == Qt::Key_Enter ? "\r" : "");
    settle();
}

QString textOf(QWidget* root, const QString& name)
{
    const QWidget* widget = findControl(root, name);
    for (const char* property : {"currentText", "plainText", "text", "title"}) {
        if (const QVariant value = widget->property(property); value.isValid())
            return value.toString();
    }
    fail(name + " shows no text");
}

QStringList entriesOf(QWidget* root, const QString& name)
{
    const auto* combo = control<QComboBox>(root, name);
    QStringList entries;
    for (int index = 0; index < combo->count(); ++index)
        entries << combo->itemText(index);
    return entries;
}

QStringList rowsOf(QWidget* root, const QString& name)
{
    auto* list = control<QAbstractItemView>(root, name);
    const QHeaderView* header = headerOf(list);
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < (header ? header->count() : 1); ++column) {
            if (!header || !header->isSectionHidden(column))
                cells << list->model()->index(row, column).data().toString();
        }
        rows << cells.join('|');
    }
    return rows;
}

QStringList columnOf(QWidget* root, const QString& name, int column)
{
    const QAbstractItemModel* model = control<QAbstractItemView>(root, name)->model();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, column).data().toString();
    return cells;
}

void clickRow(QWidget* root, const QString& name, int row, int column)
{
    auto* list = control<QAbstractItemView>(root, name);
    clickAt(list->viewport(), cellPoint(list, row, column));
}

void clickRow(QWidget* root, const QString& name, const QString& cellText)
{
    const QAbstractItemModel* model = control<QAbstractItemView>(root, name)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; model->hasIndex(row, column); ++column) {
            if (model->index(row, column).data().toString().trimmed() == cellText)
                return clickRow(root, name, row, column);
        }
    }
    fail(name + " has no cell " + cellText);
}

void doubleClickRow(QWidget* root, const QString& name, int row)
{
    clickRow(root, name, row);
    auto* list = control<QAbstractItemView>(root, name);
    const QPoint point = cellPoint(list, row, 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, point);
    settle();
}

void tickRow(QWidget* root, const QString& name, int row)
{
    auto* list = control<QAbstractItemView>(root, name);
    clickAt(list->viewport(), {16, cellPoint(list, row, 0).y()});
}

void clickHeader(QWidget* root, const QString& name, int column)
{
    QHeaderView* header = headerOf(control<QAbstractItemView>(root, name));
    const int middle = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    clickAt(header->viewport(), {middle, header->height() / 2});
}

void settle()
{
    // A layout request may post the next one, up the chain of parents.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition);
}

PaintWatch::PaintWatch(QWidget* watched)
{
    watched->installEventFilter(this);
}

bool PaintWatch::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted += static_cast<QPaintEvent*>(event)->region();
    return false;
}

QImage shownPixels(QWidget* widget)
{
    settle();
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint());
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool showsAsPaintedAnew(QWidget* widget)
{
    return shownPixels(widget) == widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void snapshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("MORVEL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QWidget* window = widget->window();
    const QSize before = window->size();
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        window->resize(size);
        settle();
        window->grab().save(QString("%1/%2-%3.png").arg(folder, name).arg(size.width()));
    }
    window->resize(before);
    settle();
}

} // namespace morvel
