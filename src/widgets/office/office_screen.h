#pragma once

#include "widgets/keys/touch_button.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace morvel {

class SettingsPage;

/// A key's name, caption and drawing.
struct KeySpec {
    QString name;
    QString caption;
    QString icon;
};

/// The frame of every back-office screen: a tool strip with the title or the tabs on the left and the keys on the
/// right, the content below it, and two texts for the office window's status bar.
///
/// A screen builds its controls in the constructor and reads the database in `load`. It may open another screen on
/// top of itself with `openOnTop`; closing that one shows this one again as it was.
class OfficeScreen : public QWidget {
    Q_OBJECT

public:
    /// An empty title leaves the whole strip to the tools.
    OfficeScreen(const QString& name, const QString& title, QWidget* parent = nullptr);

    /// Loads the screen, showing a failure as a message. Call it once the screen has its parent.
    void open();

    /// Panels 1 and 2 of the status bar.
    QString statusTitle() const { return firstPanel; }
    QString statusDetail() const { return secondPanel; }

    /// Asked before the menu, the screen stack or the office closes the screen: false keeps it open. A screen with
    /// input not yet saved asks the user here.
    virtual bool mayLeave() { return true; }

    /// Asks each settings page, then `mayLeave`: what the screen stack asks before it closes the screen.
    bool mayClose();

    /// Called when the screen above this one has closed and this one is shown again. The screen is as it was; one
    /// that shows what the other screen changes reads it again here.
    virtual void shownAgain() {}

    /// Shows everything but keeps every save key disabled, with one line at the top that says why. For a screen
    /// that writes the live register's files while the register is in training.
    void lockSaving(const QString& reason);
    bool savingLocked() const { return locked; }

    /// Opens another screen on this one; it takes the screen. Closing it shows this one again as it was. While this
    /// one may not save, neither may that one.
    void openOnTop(OfficeScreen* screen);
    /// Closes this screen, if it is the top one and may be left, and shows the one below it.
    void closeScreen();

signals:
    void statusChanged(const QString& title, const QString& detail);

    /// The user chose a tab; they are numbered from 0.
    void tabChosen(int tab);

    /// The logged-in operator must log in anew, as after a takeover that renumbered the staff.
    void logOffNeeded();

protected:
    virtual void load() {}
    /// Runs after `load` has succeeded, for a frame that must know what the screen shows at first.
    virtual void loaded() {}

    void setStatus(const QString& title, const QString& detail = {});

    /// Adds a tab in the title's place; the first one is current. Its page, if it has one, is added to the body and
    /// shown while the tab is current.
    TouchButton* addTab(const KeySpec& key, QWidget* page = nullptr);
    /// A tab that is a settings page; the screen takes it. The page is filled after each `load`, and another tab is
    /// shown only once the page's changes are saved or dropped.
    TouchButton* addTab(const KeySpec& key, SettingsPage* page);
    /// The one settings page of a screen without tabs, below whatever the body already holds.
    void addPage(SettingsPage* page);
    int currentTab() const { return shownTab; }
    void showTab(int tab);

    /// Adds a filter, search box or the like to the left part of the strip.
    void addTool(QWidget* tool, int stretch = 0);

    /// Adds a key to the right part of the strip. Its action runs under `runAction`.
    TouchButton* addKey(const KeySpec& key, std::function<void()> action, KeyRole role = KeyRole::Plain);
    TouchButton* addSaveKey(const QString& name, std::function<void()> action);
    /// The save key of a screen of settings pages: it saves the page shown, and is disabled while that one saves
    /// nothing.
    TouchButton* addPageSaveKey(const QString& name);
    /// The settings page of the tab shown; none for a tab of another kind.
    SettingsPage* shownPage() const;
    /// Puts a key made elsewhere, such as one of a `ListEditor`, in the strip; it keeps its own action.
    void addKey(TouchButton* key);

    /// A key that writes what `lockSaving` protects, beside those of `addSaveKey`: it stays disabled while saving is
    /// locked, whatever the screen sets.
    void countAsSaveKey(QAbstractButton* key);

    /// Shows the key only while the tab is current, and gives it back.
    TouchButton* onTab(int tab, TouchButton* key);

    /// The layout below the strip.
    QVBoxLayout* body() const { return content; }

private:
    struct Tab {
        TouchButton* key; ///< none for the page of a screen without tabs
        QWidget* page;
        SettingsPage* settings; ///< the page, if it is one
    };

    TouchButton* addTab(const KeySpec& key, QWidget* page, SettingsPage* settings);
    void showPageSaveKey();
    struct TabKey {
        TouchButton* key;
        int tab;
    };

    QLabel* heading;
    QHBoxLayout* tools;
    QHBoxLayout* keys;
    QVBoxLayout* content;
    std::vector<Tab> tabs;
    std::vector<TabKey> tabKeys;
    std::vector<QAbstractButton*> saveKeys;
    TouchButton* pageSaveKey = nullptr;
    bool locked = false;
    QObject* saveKeyGuard;
    QString lockReason;
    int shownTab = 0;
    QString firstPanel;
    QString secondPanel;
};

} // namespace morvel
