#include "widgets/dialogs/screen_dialogs.h"

#include "widgets/dialogs/message_box.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>

namespace morvel {
namespace {

/// Dialogs belong to the window, not to the asking screen, which may close while they wait.
QWidget* windowOf(QWidget* owner)
{
    return owner ? owner->window() : nullptr;
}

} // namespace

int ScreenDialogs::showMessage(QWidget* owner, const Message& message)
{
    if (message.icon != MessageIcon::None && message.icon != MessageIcon::Question)
        QApplication::beep();
    QWidget* window = windowOf(owner);
    const int pressed = MessageBox(message, window).exec();
    if (window)
        window->activateWindow(); // without a window manager nobody else gives the keyboard back
    // Only the end of the program closes the box without a button; the last one is the cautious answer.
    return pressed > 0 ? pressed : int(message.buttons.size());
}

QString ScreenDialogs::chooseFileToOpen(QWidget* owner, const FileRequest& request)
{
    return QFileDialog::getOpenFileName(windowOf(owner), request.title, request.path, request.filter);
}

QString ScreenDialogs::chooseFileToSave(QWidget* owner, const FileRequest& request)
{
    return QFileDialog::getSaveFileName(windowOf(owner), request.title, request.path, request.filter);
}

QString ScreenDialogs::chooseFolder(QWidget* owner, const FileRequest& request)
{
    return QFileDialog::getExistingDirectory(windowOf(owner), request.title, request.path);
}

std::optional<QColor> ScreenDialogs::chooseColour(QWidget* owner, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, windowOf(owner));
    return chosen.isValid() ? std::optional(chosen) : std::nullopt;
}

bool ScreenDialogs::choosePrinter(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, windowOf(owner));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize); // no file, no page range, no selection
    return dialog.exec() == QDialog::Accepted;
}

} // namespace morvel
