#pragma once

#include "widgets/lists/touch_list.h"
#include "widgets/office/form_card.h"
#include "widgets/office/office_screen.h"

#include <optional>

namespace morvel {

/// The names and captions of a list-and-editor screen.
struct ListEditorSpec {
    QString name;
    QString title;
    QString listName;
    QString editorName;
    KeySpec newKey;
    KeySpec deleteKey; ///< without a name for records that are never deleted
    QString saveKeyName;
    bool editorAbove = false; ///< for a wide list; otherwise the editor stands to its right
};

/// The part of a `ListEditorScreen` that does not depend on its record.
class ListEditorFrame : public OfficeScreen {
    Q_OBJECT

protected:
    ListEditorFrame(const ListEditorSpec& spec, TouchList* list, QWidget* parent);

    virtual void openRow(int row) = 0;
    virtual void newPressed() = 0;
    virtual void deletePressed() = 0;
    virtual void savePressed() = 0;

    FormCard* editor;
    TouchButton* cmdNew;
    TouchButton* cmdDelete = nullptr;
    TouchButton* cmdSave;
};

/// A list of records beside an editor that holds one of them or a new one, with the keys new, delete and save.
/// A screen adds its fields to `editor` and says how records are read, shown, saved and deleted. After a save or a
/// delete the list is read again and the editor emptied; after a failure the input stays.
template <typename Record>
class ListEditorScreen : public ListEditorFrame {
protected:
    ListEditorScreen(const ListEditorSpec& spec, std::vector<ListColumn<Record>> columns, QWidget* parent)
        : ListEditorScreen(spec, new RowList<Record>(spec.listName, std::move(columns)), parent)
    {
    }

    virtual std::vector<Record> readRecords() = 0;

    /// Fills the fields, for a new record from `Record{}`, and enables the keys that apply.
    virtual void showRecord(const Record& record) = 0;

    /// Stores the fields in the opened record, or in `Record{}` for a new one. False when the input was refused.
    virtual bool saveRecord(Record record) = 0;

    /// Asks and deletes. False leaves the screen as it is.
    virtual bool deleteRecord(const Record&) { return false; }

    void load() override
    {
        list->setRows(readRecords());
        edit(std::nullopt);
    }

    /// Puts a record into the editor; nothing stands for a new one.
    void edit(std::optional<Record> record)
    {
        inEditor = std::move(record);
        if (!inEditor)
            list->setSelectedRow(-1);
        if (cmdDelete)
            cmdDelete->setEnabled(inEditor.has_value());
        editor->clearMarks();
        showRecord(inEditor.value_or(Record{}));
    }

    /// Reads the list again and opens the first record for which `matches` holds.
    template <typename Predicate>
    void reopenWhere(Predicate matches)
    {
        list->setRows(readRecords());
        list->selectWhere(matches);
        edit(list->selected() ? std::optional(*list->selected()) : std::nullopt);
    }

    /// The record in the editor as it was opened.
    const std::optional<Record>& opened() const { return inEditor; }

    void openRow(int row) override { edit(list->rows().at(row)); }
    void newPressed() override { edit(std::nullopt); }

    void deletePressed() override
    {
        if (inEditor && deleteRecord(*inEditor))
            load();
    }

    void savePressed() override
    {
        if (saveRecord(inEditor.value_or(Record{})))
            load();
    }

    RowList<Record>* const list;

private:
    ListEditorScreen(const ListEditorSpec& spec, RowList<Record>* rows, QWidget* parent)
        : ListEditorFrame(spec, rows, parent), list(rows)
    {
    }

    std::optional<Record> inEditor;
};

} // namespace morvel
