#include "widgets/dialogs/dialogs.h"

#include "widgets/dialogs/screen_dialogs.h"

#include <QVariant>
#include <QWidget>

namespace morvel {
namespace {

constexpr const char* dialogsProperty = "morvelDialogs";

} // namespace

void setDialogs(QWidget* window, Dialogs& dialogs)
{
    window->setProperty(dialogsProperty, QVariant::fromValue(static_cast<void*>(&dialogs)));
}

Dialogs& dialogsOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (void* found = widget->property(dialogsProperty).value<void*>())
            return *static_cast<Dialogs*>(found);
    }
    static ScreenDialogs stateless;
    return stateless;
}

int MsgCstm(QWidget* owner, const QString& prompt, const QString& title, MessageIcon icon, int defaultButton,
            const QStringList& buttons)
{
    const QStringList texts = buttons.isEmpty() ? QStringList{"Ok"} : buttons;
    const Message message{prompt, title, icon, std::clamp(defaultButton, 1, int(texts.size())), texts};
    return dialogsOf(owner).showMessage(owner, message);
}

bool ask(QWidget* owner, const QString& prompt, const QString& title, int defaultButton)
{
    return MsgCstm(owner, prompt, title, MessageIcon::Question, defaultButton, {"ja", "nein"}) == 1;
}

bool confirm(QWidget* owner, const QString& prompt, const QString& title, MessageIcon icon, int defaultButton)
{
    return MsgCstm(owner, prompt, title, icon, defaultButton, {"OK", "Abbrechen"}) == 1;
}

void inform(QWidget* owner, const QString& prompt, const QString& title, MessageIcon icon)
{
    MsgCstm(owner, prompt, title, icon, 1, {"Ok"});
}

QString ShowSaveFileDialog(QWidget* owner, const FileRequest& request)
{
    return dialogsOf(owner).chooseFileToSave(owner, request);
}

QString ShowOpenFileDialog(QWidget* owner, const FileRequest& request)
{
    return dialogsOf(owner).chooseFileToOpen(owner, request);
}

QString ShowFolderDialog(QWidget* owner, const FileRequest& request)
{
    return dialogsOf(owner).chooseFolder(owner, request);
}

std::optional<QColor> ChooseColorDialog(QWidget* owner, const QColor& initial)
{
    return dialogsOf(owner).chooseColour(owner, initial);
}

std::optional<FontChoice> ChooseFontDialog(QWidget* owner, const FontChoice& initial)
{
    return dialogsOf(owner).chooseFont(owner, initial);
}

} // namespace morvel
