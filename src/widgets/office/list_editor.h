#pragma once

#include "widgets/lists/touch_list.h"
#include "widgets/office/form_card.h"
#include "widgets/office/office_screen.h"

#include <functional>
#include <optional>

class QHBoxLayout;

namespace morvel {

/// What the user can change under `part`, as text: what the question about input not yet saved compares.
QStringList inputOf(const QWidget* part);

/// The answers to the question that every office screen asks about input not yet saved.
enum class Settling { Save, Drop, Stay };
/// Asks it: "speichern", "verwerfen" or "abbrechen".
Settling askToSettle(QWidget* owner);

/// The names and captions of a list and its editor.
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

/// Where the keys new, delete and save stand: in a row of the widget's own, or where the host puts them.
enum class EditorKeys { OwnRow, Host };

/// The part of a `ListEditor` that does not depend on its record: the layout, the keys and the one policy for input
/// not yet saved. Before the editor shows another record, and before its screen is left, input that the user has
/// typed and not saved is saved, dropped or kept, as the user says.
class ListEditorBase : public QWidget {
    Q_OBJECT

public:
    /// What the keys and a chosen row run. A host may route them through functions of its own.
    struct Actions {
        std::function<void(int row)> openRow;
        std::function<void()> newPressed;
        std::function<void()> deletePressed;
        std::function<void()> savePressed;
        /// After a save or a delete.
        std::function<void()> reload;
    };

    /// The keys in their order, for a host that places them.
    std::vector<TouchButton*> keys() const;

    /// Whether the editor holds input that differs from what it last showed. A hidden editor holds none.
    bool hasUnsavedInput() const;

    /// The policy: asks about unsaved input, saves it or drops it. False when the user keeps it in the editor.
    bool settleInput();

    /// Takes the editor's input as what it shows, so that it counts as unchanged.
    void takeInputAsShown();

    Actions actions;
    FormCard* const editor;
    TouchButton* const cmdNew;
    TouchButton* cmdDelete = nullptr;
    TouchButton* const cmdSave;

protected:
    ListEditorBase(const ListEditorSpec& spec, TouchList* list, EditorKeys keys, QWidget* parent);

private:
    void run(const std::function<void()>& action, bool opensRecord);

    TouchList* rows;
    QStringList shownInput;
    int shownRow = -1;
};

/// A list of records beside an editor that holds one of them or a new one, with the keys new, delete and save: the
/// frame of the back office's lists of master data, for a screen (`ListEditorScreen`) or a tab. The host adds its
/// fields to `editor` and says how records are read, shown, saved and deleted. After a save or a delete the list is
/// read again and the editor emptied; after a failure the input stays.
template <typename Record>
class ListEditor : public ListEditorBase {
public:
    struct Hooks {
        std::function<std::vector<Record>()> read;
        /// Fills the fields, for a new record from `Record{}`, and enables the keys that apply.
        std::function<void(const Record&)> show;
        /// Stores the fields in the opened record, or in `Record{}` for a new one. False when the input was refused.
        std::function<bool(Record)> save;
        /// Asks and deletes; false leaves everything as it is.
        std::function<bool(const Record&)> remove = {};
    };

    ListEditor(const ListEditorSpec& spec, std::vector<ListColumn<Record>> columns, Hooks hooks,
               EditorKeys keys = EditorKeys::OwnRow, QWidget* parent = nullptr)
        : ListEditor(spec, new RowList<Record>(spec.listName, std::move(columns)), std::move(hooks), keys, parent)
    {
    }

    /// Reads the list and empties the editor.
    void load()
    {
        list->setRows(hooks.read());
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
        hooks.show(inEditor.value_or(Record{}));
        takeInputAsShown();
    }

    /// Reads the list again and opens the first record for which `matches` holds.
    template <typename Predicate>
    void reopenWhere(Predicate matches)
    {
        list->setRows(hooks.read());
        list->selectWhere(matches);
        edit(list->selected() ? std::optional(*list->selected()) : std::nullopt);
    }

    /// The record in the editor as it was opened.
    const std::optional<Record>& opened() const { return inEditor; }

    /// What the keys do unless a host routes them elsewhere.
    void openRow(int row) { edit(list->rows().at(row)); }
    void newPressed() { edit(std::nullopt); }
    void deletePressed()
    {
        if (inEditor && hooks.remove && hooks.remove(*inEditor))
            actions.reload();
    }
    void savePressed()
    {
        if (hooks.save(inEditor.value_or(Record{})))
            actions.reload();
    }

    RowList<Record>* const list;

private:
    ListEditor(const ListEditorSpec& spec, RowList<Record>* rowList, Hooks hooks, EditorKeys keys, QWidget* parent)
        : ListEditorBase(spec, rowList, keys, parent), list(rowList), hooks(std::move(hooks))
    {
        actions = {[this](int row) { openRow(row); }, [this] { newPressed(); }, [this] { deletePressed(); },
                   [this] { savePressed(); }, [this] { load(); }};
    }

    Hooks hooks;
    std::optional<Record> inEditor;
};

} // namespace morvel
