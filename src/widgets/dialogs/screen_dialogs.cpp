#include "widgets/dialogs/screen_dialogs.h"

#include "widgets/dialogs/message_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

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

std::optional<FontChoice> ScreenDialogs::chooseFont(QWidget* owner, const FontChoice& initial)
{
    QFontDialog dialog(initial.font, windowOf(owner));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts, initial.scalableOnly);

    // Qt's dialog knows no colour, so its effects get a key for one.
    QColor colour = initial.colour.isValid() ? initial.colour : QColor(Qt::black);
    auto* cmdColour = new QPushButton("Farbe …");
    cmdColour->setObjectName("cmdFontColour");
    const auto showColour = [&] {
        cmdColour->setStyleSheet(
            QString("background: %1; color: %2").arg(colour.name(), colour.lightness() < 128 ? "white" : "black"));
        // The sample text is the one box inside a group.
        for (QLineEdit* sample : dialog.findChildren<QLineEdit*>()) {
            if (qobject_cast<QGroupBox*>(sample->parentWidget())) {
                QPalette ink = sample->palette();
                ink.setColor(QPalette::Text, colour);
                sample->setPalette(ink);
            }
        }
    };
    showColour();
    QObject::connect(cmdColour, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(colour, &dialog);
        if (chosen.isValid())
            colour = chosen;
        showColour();
    });
    const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>();
    if (!groups.isEmpty() && groups.front()->layout())
        groups.front()->layout()->addWidget(cmdColour);
    else if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout()))
        column->addWidget(cmdColour);
    else
        dialog.layout()->addWidget(cmdColour);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{dialog.selectedFont(), colour, initial.scalableOnly};
}

bool ScreenDialogs::choosePrinter(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, windowOf(owner));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize); // no file, no page range, no selection
    return dialog.exec() == QDialog::Accepted;
}

} // namespace morvel
