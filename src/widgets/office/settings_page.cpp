#include "widgets/office/settings_page.h"

#include "core/settings.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/office/list_editor.h"

#include <QBoxLayout>

namespace morvel {

SettingsPage::SettingsPage(Settings& settings, QWidget* parent) : QWidget(parent), settings(settings)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void SettingsPage::setContent(QWidget* content)
{
    setObjectName(content->objectName() + "Page");
    layout()->addWidget(content);
}

void SettingsPage::watch(QWidget* part)
{
    watched.push_back(part);
}

void SettingsPage::fill()
{
    binding.fill(settings);
    if (fillStep)
        fillStep();
    takeInputAsFilled();
}

void SettingsPage::takeInputAsFilled()
{
    filledInput.clear();
    for (const QWidget* part : watched)
        filledInput.push_back(inputOf(part));
}

bool SettingsPage::hasChanges() const
{
    if (binding.hasChanges() || (changedStep && changedStep()))
        return true;
    for (size_t part = 0; part < watched.size(); ++part)
        if (part >= filledInput.size() || inputOf(watched[part]) != filledInput[part])
            return true;
    return false;
}

bool SettingsPage::saveBound(const Settings::Changes& more)
{
    return binding.save(settings, more);
}

bool SettingsPage::save()
{
    if (!savable)
        return false;
    if (!(saveStep ? saveStep() : saveBound()))
        return false;
    takeInputAsFilled();
    return true;
}

bool SettingsPage::mayLeave(bool maySave)
{
    if (!hasChanges())
        return true;
    switch (askToSettle(this)) {
    case Settling::Save: return maySave && savable && save() && !hasChanges();
    case Settling::Drop: fill(); return true;
    case Settling::Stay: return false;
    }
    return false;
}

} // namespace morvel
