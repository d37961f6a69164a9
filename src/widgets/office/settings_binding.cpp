#include "widgets/office/settings_binding.h"

#include "core/failure.h"
#include "widgets/controls.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace morvel {
namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// Turns every button of the group off, which an exclusive group allows only while it is not exclusive.
void turnOff(const std::vector<RadioChoice>& buttons)
{
    for (const RadioChoice& choice : buttons) {
        const bool exclusive = choice.button->autoExclusive();
        choice.button->setAutoExclusive(false);
        choice.button->setChecked(false);
        choice.button->setAutoExclusive(exclusive);
    }
}

} // namespace

SettingsBinding::SettingsBinding(QWidget* tab, std::vector<BoundSetting> table)
{
    for (BoundSetting& setting : table) {
        QWidget* control = tab->findChild<QWidget*>(setting.control);
        if (!control)
            throw ProgramError("There is no control named " + setting.control + ".");
        bind(control, setting.key, setting.form);
    }
}

QWidget* SettingsBinding::add(FormCard* card, const QString& name, const SettingField& field)
{
    switch (field.form) {
    case SettingForm::Switch: {
        QCheckBox* box = card->addCheckBox(name, field.caption);
        bind(box, field.key, field.form);
        return box;
    }
    case SettingForm::Number: {
        QLineEdit* box = card->addField(field.caption, makeNumberBox(name));
        bind(box, field.key, field.form);
        return box;
    }
    case SettingForm::Text: {
        QLineEdit* box = card->addField(field.caption, makeEntryBox(name, field.maxLength));
        bind(box, field.key, field.form);
        return box;
    }
    case SettingForm::Choice: {
        QComboBox* box = card->addField(field.caption, makeChoiceBox(name, field.choices));
        bind(box, field.key, field.form);
        return box;
    }
    case SettingForm::Radio: {
        auto* group = named<QWidget>(name);
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(0, 0, 0, 0);
        std::vector<RadioChoice> buttons;
        for (int index = 0; index < int(field.choices.size()); ++index) {
            const ComboEntry& choice = field.choices[size_t(index)];
            auto* button = named<QRadioButton>(indexedName(name, index), choice.text);
            column->addWidget(button);
            buttons.push_back({button, QString::number(choice.id)});
        }
        if (field.caption.isEmpty())
            card->addRow(group);
        else
            card->addField(field.caption, group);
        bindRadio(group, field.key, std::move(buttons));
        return group;
    }
    }
    refuseControl(nullptr);
}

void SettingsBinding::add(FormCard* card, std::initializer_list<NamedSetting> fields)
{
    for (const NamedSetting& setting : fields)
        add(card, setting.name, setting.field);
}

void SettingsBinding::bind(QWidget* control, SettingKey key, SettingForm form)
{
    bindings.push_back({control, key, form, {}, nullptr, {}});
}

void SettingsBinding::bindRadio(QWidget* group, SettingKey key, std::vector<RadioChoice> buttons,
                                QAbstractButton* fallback)
{
    bindings.push_back({group, key, SettingForm::Radio, std::move(buttons), fallback, {}});
}

void SettingsBinding::fill(const Settings& settings)
{
    for (Binding& binding : bindings) {
        show(binding, settings.GetINIValue(binding.key));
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
            markWrong(binding.control, "Geben Sie eine ganze Zahl ein.");
            sound = false;
        } else if (*value != binding.filled) {
            changed.emplace_back(binding.key, *value);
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

void SettingsBinding::refuseControl(const QWidget* control)
{
    throw ProgramError("The control " + (control ? control->objectName() : QString("made")) +
                       " cannot show its setting.");
}

void SettingsBinding::show(const Binding& binding, const QString& value)
{
    QWidget* control = binding.control;
    clearMark(control);
    switch (binding.form) {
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
    case SettingForm::Radio: {
        const auto shown = std::ranges::find(binding.buttons, value.trimmed(), &RadioChoice::value);
        if (shown != binding.buttons.end())
            return shown->button->setChecked(true);
        if (binding.fallback)
            return binding.fallback->setChecked(true);
        return turnOff(binding.buttons);
    }
    }
    refuseControl(control);
}

std::optional<QString> SettingsBinding::read(const Binding& binding)
{
    QWidget* control = binding.control;
    switch (binding.form) {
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
    case SettingForm::Radio:
        // With none on, the setting keeps what it held.
        for (const RadioChoice& choice : binding.buttons)
            if (choice.button->isChecked())
                return choice.value;
        return QString();
    }
    refuseControl(control);
}

void enableWhileOn(QWidget* control, QAbstractButton* on)
{
    control->setEnabled(on->isChecked());
    QObject::connect(on, &QAbstractButton::toggled, control, &QWidget::setEnabled);
}

} // namespace morvel
