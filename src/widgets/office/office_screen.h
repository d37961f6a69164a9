#pragma once

#include "widgets/keys/touch_button.h"

#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace morvel {

/// A key's name, caption and drawing.
struct KeySpec {
    QString name;
    QString caption;
    QString icon;
};

/// The frame of every back-office screen: a tool strip with the title or the tabs on the left and the keys on the
/// right, the content below it, and two texts for the office window's status bar.
///
/// A screen builds its controls in the constructor and reads the database in `load`.
class OfficeScreen : public QWidget {
    Q_OBJECT

public:
    /// An empty title leaves the whole strip to the tools.
    OfficeScreen(const QString& name, const QString& title, QWidget* parent = nullptr);

    /// Loads the screen, showing a failure as a message. Call it once the screen has its parent.
    void open();

    /// Shows everything but saves nothing: the save keys are disabled, and a line under the strip says why.
    void setReadOnly(const QString& reason);
    bool isReadOnly() const { return !lblReadOnly->isHidden(); }

    /// Panels 1 and 2 of the status bar.
    QString statusTitle() const { return firstPanel; }
    QString statusDetail() const { return secondPanel; }

signals:
    void statusChanged(const QString& title, const QString& detail);

    /// The user chose a tab; they are numbered from 0.
    void tabChosen(int tab);

protected:
    virtual void load() {}

    void setStatus(const QString& title, const QString& detail = {});

    /// Adds a tab in the title's place; the first one is current. Its page, if it has one, is added to the body and
    /// shown while the tab is current.
    TouchButton* addTab(const KeySpec& key, QWidget* page = nullptr);
    int currentTab() const { return shownTab; }
    void showTab(int tab);

    /// Adds a filter, search box or the like to the left part of the strip.
    void addTool(QWidget* tool, int stretch = 0);

    /// Adds a key to the right part of the strip. Its action runs under `runAction`.
    TouchButton* addKey(const KeySpec& key, std::function<void()> action, KeyRole role = KeyRole::Plain);
    TouchButton* addSaveKey(const QString& name, std::function<void()> action);

    /// The layout below the strip.
    QVBoxLayout* body() const { return content; }

private:
    struct Tab {
        TouchButton* key;
        QWidget* page;
    };

    QLabel* heading;
    QLabel* lblReadOnly;
    QHBoxLayout* tools;
    QHBoxLayout* keys;
    QVBoxLayout* content;
    std::vector<Tab> tabs;
    std::vector<TouchButton*> saveKeys;
    int shownTab = 0;
    QString firstPanel;
    QString secondPanel;
};

} // namespace morvel
