#pragma once

#include "widgets/office/list_editor.h"
#include "widgets/office/office_screen.h"

#include <optional>

namespace morvel {

/// A screen that is one `ListEditor`, with its keys in the screen's strip. A screen adds its fields to `editor` and
/// says how records are read, shown, saved and deleted; it may take over the keys by overriding their functions,
/// which call these.
template <typename Record>
class ListEditorScreen : public OfficeScreen {
protected:
    ListEditorScreen(const ListEditorSpec& spec, std::vector<ListColumn<Record>> columns, QWidget* parent)
        : OfficeScreen(spec.name, spec.title, parent),
          frame(new ListEditor<Record>(spec, std::move(columns),
                                       {[this] { return readRecords(); }, [this](const Record& r) { showRecord(r); },
                                        [this](Record r) { return saveRecord(std::move(r)); },
                                        [this](const Record& r) { return deleteRecord(r); }},
                                       EditorKeys::Host)),
          editor(frame->editor), cmdNew(frame->cmdNew), cmdDelete(frame->cmdDelete), cmdSave(frame->cmdSave),
          list(frame->list)
    {
        for (TouchButton* key : frame->keys())
            addKey(key);
        countAsSaveKey(cmdSave);
        frame->actions = {[this](int row) { openRow(row); }, [this] { newPressed(); }, [this] { deletePressed(); },
                          [this] { savePressed(); }, [this] { load(); }};
        body()->addWidget(frame, 1);
    }

    virtual std::vector<Record> readRecords() = 0;
    virtual void showRecord(const Record& record) = 0;
    virtual bool saveRecord(Record record) = 0;
    virtual bool deleteRecord(const Record&) { return false; }

    void load() override { frame->load(); }
    void loaded() override { frame->takeInputAsShown(); }

public:
    bool mayLeave() override { return frame->settleInput(); }

protected:
    void edit(std::optional<Record> record) { frame->edit(std::move(record)); }
    template <typename Predicate>
    void reopenWhere(Predicate matches)
    {
        frame->reopenWhere(matches);
    }
    const std::optional<Record>& opened() const { return frame->opened(); }
    /// After the screen itself changed the editor's fields: what they show now counts as unchanged, so that leaving
    /// the record asks nothing.
    void takeInputAsShown() { frame->takeInputAsShown(); }

    virtual void openRow(int row) { frame->openRow(row); }
    virtual void newPressed() { frame->newPressed(); }
    virtual void deletePressed() { frame->deletePressed(); }
    virtual void savePressed() { frame->savePressed(); }

    ListEditor<Record>* const frame;
    FormCard* const editor;
    TouchButton* const cmdNew;
    TouchButton* const cmdDelete;
    TouchButton* const cmdSave;
    RowList<Record>* const list;
};

} // namespace morvel
