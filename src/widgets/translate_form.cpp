#include "widgets/translate_form.h"

#include "core/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace morvel {
namespace {

void setCaption(QObject* control, const QString& caption)
{
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) || qobject_cast<QAction*>(control))
        control->setProperty("text", caption);
    else if (qobject_cast<QGroupBox*>(control) || qobject_cast<QMenu*>(control))
        control->setProperty("title", caption);
}

} // namespace

void TranslateForm(QWidget* screen, const Language& texts)
{
    const QString section = screen->objectName();
    if (const QString title = texts.caption(section, section); !title.isEmpty())
        screen->setWindowTitle(title);
    for (QObject* control : screen->findChildren<QObject*>()) {
        if (control->objectName().isEmpty())
            continue;
        if (const QString caption = texts.caption(section, control->objectName()); !caption.isEmpty())
            setCaption(control, caption);
    }
}

} // namespace morvel
