#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace morvel {

/// The picture of a message box.
enum class MessageIcon { None, Warning, Information, Error, Question };

/// A message or question with its buttons, which are numbered from 1.
struct Message {
    QString prompt;
    QString title;
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 1;
    QStringList buttons;
};

/// What a file or folder dialog starts with.
struct FileRequest {
    QString title;
    QString path;   ///< the folder to start in, or the proposed file
    QString filter; ///< "csv (*.csv)"; several are separated by ";;"
};

/// A font with the colour of its text, as a font dialog asks and answers.
struct FontChoice {
    QFont font;
    QColor colour;
    bool scalableOnly = false; ///< offer only fonts that scale to any size
};

/// Every window that waits for the user's answer. Tests put preset answers in its place.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// The number of the button pressed.
    virtual int showMessage(QWidget* owner, const Message& message) = 0;
    /// These three give "" when the user cancels.
    virtual QString chooseFileToOpen(QWidget* owner, const FileRequest& request) = 0;
    virtual QString chooseFileToSave(QWidget* owner, const FileRequest& request) = 0;
    virtual QString chooseFolder(QWidget* owner, const FileRequest& request) = 0;
    virtual std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) = 0;
    /// Nothing when the user cancels.
    virtual std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& initial) = 0;
    /// Points `printer` at the chosen one, with its settings; false when the user cancels.
    virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;
};

/// Makes `dialogs` answer for `window` and everything on it. They must outlive the window.
void setDialogs(QWidget* window, Dialogs& dialogs);

/// The dialogs set on the widget or its nearest parent; the real ones when there are none.
/// So a screen must have its parent before it asks anything.
Dialogs& dialogsOf(const QWidget* widget);

/// A modal message box with one button per text; gives the number of the one pressed, 1 for the first.
int MsgCstm(QWidget* owner, const QString& prompt, const QString& title, MessageIcon icon, int defaultButton,
            const QStringList& buttons);

/// The default button of a question whose "ja" or "OK" cannot be undone: "nein" or "Abbrechen", so that Enter and a
/// hasty tap on the default leave everything as it was.
constexpr int cautiousAnswer = 2;

/// A question with "ja" and "nein"; true for "ja".
bool ask(QWidget* owner, const QString& prompt, const QString& title, int defaultButton = 1);

/// A question with "OK" and "Abbrechen"; true for "OK".
bool confirm(QWidget* owner, const QString& prompt, const QString& title, MessageIcon icon = MessageIcon::Question,
             int defaultButton = 1);

/// A message with the one button "Ok".
void inform(QWidget* owner, const QString& prompt, const QString& title, MessageIcon icon = MessageIcon::Information);

/// The path to save to; "" when the user cancels.
QString ShowSaveFileDialog(QWidget* owner, const FileRequest& request);

/// The file to read; "" when the user cancels.
QString ShowOpenFileDialog(QWidget* owner, const FileRequest& request);

/// The chosen folder; "" when the user cancels.
QString ShowFolderDialog(QWidget* owner, const FileRequest& request);

/// The chosen colour; nothing when the user cancels.
std::optional<QColor> ChooseColorDialog(QWidget* owner, const QColor& initial = Qt::white);

/// The chosen font and colour; nothing when the user cancels.
std::optional<FontChoice> ChooseFontDialog(QWidget* owner, const FontChoice& initial);

} // namespace morvel
