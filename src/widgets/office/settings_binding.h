#pragma once

#include "core/setting_key.h"
#include "core/settings.h"
#include "widgets/lists/combos.h"

#include <QString>

#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace morvel {

class FormCard;

/// How a control shows a setting.
enum class SettingForm {
    Switch, ///< a check box or radio button: "1" on, "0" off
    Number, ///< a whole number, in a spin box or an entry box; a blank box stands for no value
    Text,   ///< an entry box, text area or editable combo box: the text as typed
    Choice, ///< a combo box: the item whose data is the value
    Radio,  ///< a group of radio buttons: the value of the one that is on
};

/// One line of a binding by the control's name, for a form whose controls are made elsewhere.
struct BoundSetting {
    QString control;
    SettingKey key;
    SettingForm form = SettingForm::Text;
};

/// A setting as a card shows it. `choices` are a choice box's items, or a radio group's buttons: each button is
/// named by its `indexedName` of the field's name and shows the setting's value given as its number.
struct SettingField {
    SettingKey key;
    QString caption;
    SettingForm form = SettingForm::Text;
    std::vector<ComboEntry> choices = {};
    int maxLength = 0; ///< of a text box; none for 0
};

/// A control's name and its setting, for a card of several.
struct NamedSetting {
    QString name;
    SettingField field;
};

/// A radio button and the value that it stands for.
struct RadioChoice {
    QAbstractButton* button;
    QString value;
};

/// Binds controls to their settings of config.ini: it fills the controls, tells whether the user changed any, and
/// saves the changes in one step. A settings page makes each of its controls through it, with its caption, by the
/// control's name and a `SettingField`.
class SettingsBinding {
public:
    SettingsBinding() = default;
    /// Finds each control under `tab` by its name; a name that is missing there is a programming error.
    SettingsBinding(QWidget* tab, std::vector<BoundSetting> table);

    /// Makes the control of `field` on `card` with its caption, binds it and gives it back: a check box for a
    /// switch, a number box, an entry box, a choice box, or the box that holds a radio group's buttons.
    QWidget* add(FormCard* card, const QString& name, const SettingField& field);
    template <typename Control>
    Control* add(FormCard* card, const QString& name, const SettingField& field)
    {
        return checked<Control>(add(card, name, field));
    }

    /// Makes each of them on `card`, in their order.
    void add(FormCard* card, std::initializer_list<NamedSetting> fields);

    /// Binds a control made elsewhere.
    void bind(QWidget* control, SettingKey key, SettingForm form = SettingForm::Text);
    /// Binds radio buttons, each showing its value. `fallback`, if given, is on when the setting holds none of the
    /// values; otherwise all are then off.
    void bindRadio(QWidget* group, SettingKey key, std::vector<RadioChoice> buttons,
                   QAbstractButton* fallback = nullptr);

    /// Shows the settings' values, and takes them as unchanged.
    void fill(const Settings& settings);

    /// What the controls hold that differs from what was filled. Nothing, with the box marked, when a number box
    /// holds no whole number.
    std::optional<Settings::Changes> changes() const;
    bool hasChanges() const;

    /// Writes the changes and `more` with one `Settings::SetINIValues`, and takes them as unchanged. False, with the
    /// box marked and nothing written, when a number box holds no whole number.
    bool save(Settings& settings, const Settings::Changes& more = {});

private:
    struct Binding {
        QWidget* control;
        SettingKey key;
        SettingForm form;
        std::vector<RadioChoice> buttons; ///< of a radio group
        QAbstractButton* fallback;        ///< of a radio group; may be none
        QString filled;
    };

    template <typename Control>
    static Control* checked(QWidget* control)
    {
        auto* typed = qobject_cast<Control*>(control);
        if (!typed)
            refuseControl(control);
        return typed;
    }
    [[noreturn]] static void refuseControl(const QWidget* control);
    static void show(const Binding& binding, const QString& value);
    static std::optional<QString> read(const Binding& binding);

    std::vector<Binding> bindings;
};

/// Keeps `control` enabled while `on` is checked, from now on.
void enableWhileOn(QWidget* control, QAbstractButton* on);

} // namespace morvel
