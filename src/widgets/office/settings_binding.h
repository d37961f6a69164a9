#pragma once

#include "core/setting_key.h"
#include "core/settings.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace morvel {

/// How a control shows a setting.
enum class SettingForm {
    Switch, ///< a check box or radio button: "1" on, "0" off
    Number, ///< a whole number, in a spin box or an entry box; a blank box stands for no value
    Text,   ///< an entry box, text area or editable combo box: the text as typed
    Choice, ///< a combo box: the item whose data is the value
};

/// One line of a binding: the control's name, its setting and its form.
struct BoundSetting {
    QString control;
    SettingKey key;
    SettingForm form = SettingForm::Text;
};

/// Binds the controls of a tab to their settings of config.ini, by a table that a settings screen writes once: it
/// fills the controls, tells whether the user changed any, and saves the changes in one step.
class SettingsBinding {
public:
    /// Finds each control under `tab` by its name; a name that is missing there is a programming error.
    SettingsBinding(QWidget* tab, std::vector<BoundSetting> table);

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
        BoundSetting setting;
        QWidget* control;
        QString filled;
    };

    static void show(const Binding& binding, const QString& value);
    static std::optional<QString> read(const Binding& binding);

    std::vector<Binding> bindings;
};

} // namespace morvel
