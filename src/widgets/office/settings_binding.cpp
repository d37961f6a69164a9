#include "widgets/office/settings_binding.h"

#include "core/failure.h"
#include "widgets/look/marks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace morvel {
namespace {

[[noreturn]] void refuseControl(const BoundSetting& setting)
{
    throw ProgramError("The control " + setting.control + " cannot show the setting " + setting.key.key + ".");
}

std::optional<int> wholeNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

SettingsBinding::SettingsBinding(QWidget* tab, std::vector<BoundSetting> table)
{
    for (BoundSetting& setting : table) {
        QWidget* control = tab->findChild<QWidget*>(setting.control);
        if (!control)
            throw ProgramError("There is no control named " + setting.control + ".");
        bindings.push_back({std::move(setting), control, {}});
    }
}

void SettingsBinding::fill(const Settings& settings)
{
    for (Binding& binding : bindings) {
        show(binding, settings.GetINIValue(binding.setting.key));
        // What the control makes of the value, so that a value that it cannot show counts as no change.
        binding.filled = read(binding).value_or(QString());
    }
}

std::optional<Settings::Changes> SettingsBinding::changes() const
{
    Settings::Changes changed;
    bool sound = true;
    for (const Binding& binding : bindings) {
        const std::optional<QString> value = read(binding);
        if (!value) {
            markWrong(binding.control);
            sound = false;
        } else if (*value != binding.filled) {
            changed.emplace_back(binding.setting.key, *value);
        }
    }
    return sound ? std::optional(changed) : std::nullopt;
}

bool SettingsBinding::hasChanges() const
{
    for (const Binding& binding : bindings) {
        if (read(binding) != binding.filled)
            return true;
    }
    return false;
}

bool SettingsBinding::save(Settings& settings, const Settings::Changes& more)
{
    std::optional<Settings::Changes> changed = changes();
    if (!changed)
        return false;
    changed->insert(changed->end(), more.begin(), more.end());
    if (!changed->empty())
        settings.SetINIValues(*changed);
    for (Binding& binding : bindings)
        binding.filled = read(binding).value_or(binding.filled);
    return true;
}

void SettingsBinding::show(const Binding& binding, const QString& value)
{
    QWidget* control = binding.control;
    clearMark(control);
    switch (binding.setting.form) {
    case SettingForm::Switch:
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->setChecked(value.trimmed() == "1");
        break;
    case SettingForm::Number:
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            return spin->setValue(wholeNumber(value).value_or(spin->minimum()));
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->setText(value.trimmed());
        break;
    case SettingForm::Text:
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->setText(value);
        if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            return area->setPlainText(value);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
            return combo->setEditText(value);
        break;
    case SettingForm::Choice:
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            int index = combo->findData(value.trimmed());
            if (index < 0)
                index = combo->findData(wholeNumber(value).value_or(-1));
            return combo->setCurrentIndex(index);
        }
        break;
    }
    refuseControl(binding.setting);
}

std::optional<QString> SettingsBinding::read(const Binding& binding)
{
    QWidget* control = binding.control;
    switch (binding.setting.form) {
    case SettingForm::Switch:
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return QString(button->isChecked() ? "1" : "0");
        break;
    case SettingForm::Number:
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            return QString::number(spin->value());
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            if (box->text().trimmed().isEmpty())
                return QString();
            const std::optional<int> number = wholeNumber(box->text());
            return number ? std::optional(QString::number(*number)) : std::nullopt;
        }
        break;
    case SettingForm::Text:
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->text();
        if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            return area->toPlainText();
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
            return combo->currentText();
        break;
    case SettingForm::Choice:
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
        break;
    }
    refuseControl(binding.setting);
}

} // namespace morvel
