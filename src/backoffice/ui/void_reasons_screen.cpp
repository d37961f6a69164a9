#include "backoffice/ui/void_reasons_screen.h"

#include "core/services.h"
#include "widgets/dialogs/dialogs.h"

#include <QLineEdit>

namespace morvel {
namespace {

constexpr const char* screenTitle = "Stornogründe";

ListEditorSpec spec()
{
    return {.name = "of_frmSettStorno",
            .title = screenTitle,
            .listName = "lvStorno",
            .editorName = "frameStornoHidden",
            .newKey = {"cmdStornoNew", "neu", "plus"},
            .deleteKey = {"cmdStornoDelete", "entfernen", "delete"},
            .saveKeyName = "cmdStornoSave"};
}

} // namespace

VoidReasonsScreen::VoidReasonsScreen(const Services& services, QWidget* parent)
    : ListEditorScreen(spec(), {{"Stornogrund", &VoidReason::text, SortMode::Text, 1}}, parent), services(services),
      txtNewDescr(makeEntryBox("txtNewDescr"))
{
    editor->addRow(txtNewDescr);
    setStatus("Einstellungen", "Stornogründen");
}

void VoidReasonsScreen::load()
{
    ListEditorScreen::load();
    if (list->rows().empty())
        return; // the first reason can be typed at once
    editor->hide();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
}

std::vector<VoidReason> VoidReasonsScreen::readRecords()
{
    return allVoidReasons(services.db);
}

void VoidReasonsScreen::showRecord(const VoidReason& reason)
{
    editor->setTitle(opened() ? "Stornogrund" : "Neuer Stornogrund");
    editor->show();
    txtNewDescr->setText(reason.text);
    if (!opened())
        txtNewDescr->setFocus();
    cmdSave->setEnabled(true);
    cmdNew->setEnabled(opened().has_value());
    cmdDelete->setEnabled(opened() && mayDeleteVoidReason(reason.id));
}

bool VoidReasonsScreen::saveRecord(VoidReason reason)
{
    reason.text = txtNewDescr->text();
    if (saveVoidReason(services, reason))
        return true;
    inform(this, "Überprüfen Sie bitte die Stornogrund-Bezeichnung!", screenTitle, MessageIcon::Warning);
    return false;
}

bool VoidReasonsScreen::deleteRecord(const VoidReason& reason)
{
    if (!confirm(this, "Wollen Sie den Stornogrund wirklich löschen?", "Datensatz löschen...", MessageIcon::Question,
                 cautiousAnswer))
        return false;
    removeVoidReason(services, reason);
    return true;
}

} // namespace morvel
