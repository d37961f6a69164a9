#include "widgets/office/office_screen.h"

#include "core/failure.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/colours.h"
#include "widgets/office/screen_stack.h"
#include "widgets/office/settings_page.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace morvel {
namespace {

constexpr int margin = 10;
constexpr int keyGap = 6;

class ToolStrip : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Light));
        painter.fillRect(0, height() - 1, width(), 1, palette().color(QPalette::Mid));
    }
};

/// Keeps the save keys of a locked screen disabled, whatever the screen sets.
class SaveKeyGuard : public QObject {
public:
    SaveKeyGuard(QObject* parent, const bool& locked) : QObject(parent), locked(locked) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* key = qobject_cast<QAbstractButton*>(watched);
        if (event->type() == QEvent::EnabledChange && locked && key && key->isEnabled())
            key->setEnabled(false);
        return false;
    }

private:
    const bool& locked;
};

} // namespace

OfficeScreen::OfficeScreen(const QString& name, const QString& title, QWidget* parent)
    : QWidget(parent), heading(makeHeading("lblScreenTitle", title)), tools(new QHBoxLayout), keys(new QHBoxLayout),
      content(new QVBoxLayout), saveKeyGuard(new SaveKeyGuard(this, locked))
{
    setObjectName(name);
    setAutoFillBackground(true);

    auto* strip = named<ToolStrip>("pbLeiste");
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(margin, keyGap, margin, keyGap + 1);
    row->setSpacing(keyGap);
    row->addWidget(heading);
    row->addLayout(tools, 1);
    row->addLayout(keys);
    tools->addStretch();
    heading->setContentsMargins(2, 0, margin, 0);
    heading->setHidden(title.isEmpty());

    content->setContentsMargins(margin, margin, margin, margin);
    content->setSpacing(margin);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(strip);
    column->addLayout(content, 1);
}

void OfficeScreen::open()
{
    const bool opened = runAction(this, [this] {
        load();
        for (const Tab& tab : tabs)
            if (tab.settings)
                tab.settings->fill();
    });
    if (opened)
        loaded();
}

bool OfficeScreen::mayClose()
{
    for (const Tab& tab : tabs)
        if (tab.settings && !tab.settings->mayLeave(!locked))
            return false;
    return mayLeave();
}

void OfficeScreen::setStatus(const QString& title, const QString& detail)
{
    firstPanel = title;
    secondPanel = detail;
    emit statusChanged(title, detail);
}

TouchButton* OfficeScreen::addTab(const KeySpec& key, QWidget* page)
{
    return addTab(key, page, nullptr);
}

TouchButton* OfficeScreen::addTab(const KeySpec& key, SettingsPage* page)
{
    return addTab(key, page, page);
}

void OfficeScreen::addPage(SettingsPage* page)
{
    content->addWidget(page, 1);
    tabs.push_back({nullptr, page, page});
    showPageSaveKey();
}

TouchButton* OfficeScreen::addTab(const KeySpec& key, QWidget* page, SettingsPage* settings)
{
    auto* button = new TouchButton(key.name, key.caption, key.icon);
    button->setCheckable(true);
    heading->hide();
    addTool(button);
    if (page)
        content->addWidget(page, 1);
    const int tab = int(tabs.size());
    tabs.push_back({button, page, settings});
    showTab(shownTab);
    onTap(button, this, [this, tab] {
        const bool changes = tab != shownTab;
        if (SettingsPage* shown = shownPage(); changes && shown && !shown->mayLeave(!locked))
            return showTab(shownTab);
        showTab(tab);
        if (changes)
            emit tabChosen(tab);
    });
    return button;
}

void OfficeScreen::showTab(int tab)
{
    shownTab = tab;
    for (int other = 0; other < int(tabs.size()); ++other) {
        if (!tabs[other].key)
            continue;
        tabs[other].key->setChecked(other == tab);
        if (tabs[other].page)
            tabs[other].page->setHidden(other != tab);
    }
    for (const TabKey& key : tabKeys)
        key.key->setHidden(key.tab != tab);
    showPageSaveKey();
}

SettingsPage* OfficeScreen::shownPage() const
{
    return shownTab < int(tabs.size()) ? tabs[size_t(shownTab)].settings : nullptr;
}

void OfficeScreen::showPageSaveKey()
{
    if (pageSaveKey && !locked)
        pageSaveKey->setEnabled(!shownPage() || shownPage()->savesSomething());
}

TouchButton* OfficeScreen::onTab(int tab, TouchButton* key)
{
    tabKeys.push_back({key, tab});
    key->setHidden(tab != shownTab);
    return key;
}

void OfficeScreen::lockSaving(const QString& reason)
{
    locked = true;
    lockReason = reason;
    for (QAbstractButton* key : saveKeys)
        key->setEnabled(false);
    QLabel* line = makeWrappedLabel("lblNurLesen", reason);
    line->setContentsMargins(margin, keyGap, margin, keyGap);
    line->setAutoFillBackground(true);
    line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setColours(line, colours::highlight);
    // Below the strip and above the content.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, line);
}

void OfficeScreen::countAsSaveKey(QAbstractButton* key)
{
    saveKeys.push_back(key);
    key->installEventFilter(saveKeyGuard);
    if (locked)
        key->setEnabled(false);
}

void OfficeScreen::openOnTop(OfficeScreen* screen)
{
    ScreenStack* stack = ScreenStack::holding(this);
    if (!stack)
        throw ProgramError("A screen outside the office's stack cannot open another one on top.");
    if (locked) // what it opens writes the same files
        screen->lockSaving(lockReason);
    stack->push(screen);
}

void OfficeScreen::closeScreen()
{
    ScreenStack* stack = ScreenStack::holding(this);
    if (stack && stack->top() == this)
        stack->pop();
}

void OfficeScreen::addTool(QWidget* tool, int stretch)
{
    tools->insertWidget(tools->count() - 1, tool, stretch);
}

TouchButton* OfficeScreen::addKey(const KeySpec& key, std::function<void()> action, KeyRole role)
{
    auto* button = new TouchButton(key.name, key.caption, key.icon, role);
    keys->addWidget(button);
    onTap(button, this, std::move(action));
    return button;
}

void OfficeScreen::addKey(TouchButton* key)
{
    keys->addWidget(key);
}

TouchButton* OfficeScreen::addPageSaveKey(const QString& name)
{
    pageSaveKey = addSaveKey(name, [this] {
        if (SettingsPage* shown = shownPage())
            shown->save();
    });
    showPageSaveKey();
    return pageSaveKey;
}

TouchButton* OfficeScreen::addSaveKey(const QString& name, std::function<void()> action)
{
    TouchButton* key = addKey({name, "speichern", "save"}, std::move(action), KeyRole::Primary);
    countAsSaveKey(key);
    return key;
}

} // namespace morvel
