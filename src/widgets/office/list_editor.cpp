#include "widgets/office/list_editor.h"

#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

constexpr int mostEditorWidth = 560;
constexpr int saveAnswer = 1;
constexpr int dropAnswer = 2;

} // namespace

QStringList inputOf(const QWidget* editor)
{
    QStringList input;
    for (const QWidget* control : editor->findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QLineEdit*>(control); box && !box->isReadOnly())
            input << box->text();
        else if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
            input << area->toPlainText();
        else if (const auto* combo = qobject_cast<const QComboBox*>(control))
            input << QString::number(combo->currentIndex()) + combo->currentText();
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
            input << spin->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && button->isCheckable())
            input << (button->isChecked() ? "1" : "0");
    }
    return input;
}

Settling askToSettle(QWidget* owner)
{
    const int answer =
        MsgCstm(owner, "Ihre Eingaben sind noch nicht gespeichert. Wollen Sie sie speichern?", "Nicht gespeichert",
                MessageIcon::Question, saveAnswer, {"speichern", "verwerfen", "abbrechen"});
    return answer == saveAnswer ? Settling::Save : answer == dropAnswer ? Settling::Drop : Settling::Stay;
}

ListEditorBase::ListEditorBase(const ListEditorSpec& spec, TouchList* list, EditorKeys keys, QWidget* parent)
    : QWidget(parent), editor(new FormCard(spec.editorName)),
      cmdNew(new TouchButton(spec.newKey.name, spec.newKey.caption, spec.newKey.icon)),
      cmdSave(new TouchButton(spec.saveKeyName, "speichern", "save", KeyRole::Primary)), rows(list)
{
    setObjectName(spec.listName + "Editor");
    if (!spec.deleteKey.name.isEmpty())
        cmdDelete = new TouchButton(spec.deleteKey.name, spec.deleteKey.caption, spec.deleteKey.icon);
    connect(cmdNew, &TouchButton::clicked, this, [this] { run([this] { actions.newPressed(); }, true); });
    if (cmdDelete)
        connect(cmdDelete, &TouchButton::clicked, this, [this] { run([this] { actions.deletePressed(); }, false); });
    // A save that is refused leaves the input unsaved; one that succeeds shows the list anew.
    connect(cmdSave, &TouchButton::clicked, this, [this] { run([this] { actions.savePressed(); }, false); });
    connect(list, &TouchList::rowChosen, this, [this](int row) {
        if (row != shownRow || !hasUnsavedInput())
            run([this, row] { actions.openRow(row); }, true);
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (keys == EditorKeys::OwnRow) {
        auto* keyRow = new QHBoxLayout;
        keyRow->addStretch();
        for (TouchButton* key : this->keys())
            keyRow->addWidget(key);
        column->addLayout(keyRow);
    }
    if (spec.editorAbove) {
        column->addWidget(editor);
        column->addWidget(list, 1);
        return;
    }
    auto* columns = new QHBoxLayout;
    column->addLayout(columns, 1);
    columns->addWidget(list, 2);
    columns->addWidget(editor, 1);
    editor->setMaximumWidth(mostEditorWidth);
}

std::vector<TouchButton*> ListEditorBase::keys() const
{
    std::vector<TouchButton*> all{cmdNew};
    if (cmdDelete)
        all.push_back(cmdDelete);
    all.push_back(cmdSave);
    return all;
}

bool ListEditorBase::hasUnsavedInput() const
{
    return !editor->isHidden() && inputOf(editor) != shownInput;
}

void ListEditorBase::takeInputAsShown()
{
    shownInput = inputOf(editor);
    shownRow = rows->selectedRow();
}

bool ListEditorBase::settleInput()
{
    if (!hasUnsavedInput())
        return true;
    const Settling answer = askToSettle(this);
    if (answer == Settling::Save && cmdSave->isEnabled())
        actions.savePressed();
    else if (answer == Settling::Drop)
        takeInputAsShown();
    const bool settled = !hasUnsavedInput();
    if (!settled)
        rows->setSelectedRow(shownRow);
    return settled;
}

void ListEditorBase::run(const std::function<void()>& action, bool opensRecord)
{
    runAction(this, [&] {
        if (opensRecord && !settleInput())
            return;
        action();
        // What the host sets after the record is shown is no input of the user's.
        if (opensRecord)
            takeInputAsShown();
    });
}

} // namespace morvel
