#pragma once

#include "widgets/office/settings_binding.h"

#include <QWidget>

#include <functional>

namespace morvel {

class Settings;

/// One tab of a settings screen, which `OfficeScreen::addTab` takes. Its controls are made through `binding` with
/// their captions; what they cannot hold is shown and saved by the page's own steps. The screen's save key saves the
/// page shown, and a page with changes not saved asks before another tab is shown or the screen is left.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPage(Settings& settings, QWidget* parent = nullptr);

    /// Puts the page's cards in it, made after the page so that the bound controls could be made through `binding`.
    void setContent(QWidget* content);
    /// Shows what is stored in the controls that are not bound, after the bound ones are filled.
    void onFill(std::function<void()> step) { fillStep = std::move(step); }
    /// Writes the page, in place of `saveBound` (which it may call), and tells the user. False, with the reason shown,
    /// when it refused.
    void onSave(std::function<bool()> step) { saveStep = std::move(step); }
    /// Whether input that is neither bound nor watched, such as a colour chosen, changed since the fill.
    void alsoChanged(std::function<bool()> step) { changedStep = std::move(step); }
    /// Counts the input of `part`, whose controls are not bound, as a change when it differs from what was filled.
    void watch(QWidget* part);
    /// A page that shows only: the screen's save key is disabled while it is shown.
    void showOnly() { savable = false; }
    bool savesSomething() const { return savable; }

    /// Shows what is stored; the page then has no changes.
    void fill();
    bool hasChanges() const;
    /// Saves the page; false when it refused, and the changes stay.
    bool save();
    /// The bound controls' changes and `more`, in one write. False, with the box marked, when one cannot be read.
    bool saveBound(const Settings::Changes& more = {});

    /// True when the page has no changes, or when the user has them saved or dropped; false when the user stays or
    /// the save was refused. Asked before another tab is shown and before the screen is left; `maySave` is false while
    /// the screen may not save.
    bool mayLeave(bool maySave);

    SettingsBinding binding;

private:
    void takeInputAsFilled();

    Settings& settings;
    std::function<void()> fillStep;
    std::function<bool()> saveStep;
    std::function<bool()> changedStep;
    bool savable = true;
    std::vector<QWidget*> watched;
    std::vector<QStringList> filledInput; ///< of each watched part
};

} // namespace morvel
