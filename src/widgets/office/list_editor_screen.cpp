#include "widgets/office/list_editor_screen.h"

#include "widgets/dialogs/run_action.h"

#include <QBoxLayout>

namespace morvel {
namespace {

constexpr int mostEditorWidth = 560;

} // namespace

ListEditorFrame::ListEditorFrame(const ListEditorSpec& spec, TouchList* list, QWidget* parent)
    : OfficeScreen(spec.name, spec.title, parent), editor(new FormCard(spec.editorName))
{
    cmdNew = addKey(spec.newKey, [this] { newPressed(); });
    if (!spec.deleteKey.name.isEmpty())
        cmdDelete = addKey(spec.deleteKey, [this] { deletePressed(); });
    cmdSave = addSaveKey(spec.saveKeyName, [this] { savePressed(); });
    connect(list, &TouchList::rowChosen, this, [this](int row) { runAction(this, [&] { openRow(row); }); });

    if (spec.editorAbove) {
        body()->addWidget(editor);
        body()->addWidget(list, 1);
        return;
    }
    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);
    columns->addWidget(list, 2);
    columns->addWidget(editor, 1);
    editor->setMaximumWidth(mostEditorWidth);
}

} // namespace morvel
