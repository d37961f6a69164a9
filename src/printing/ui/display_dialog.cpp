#include "printing/ui/display_dialog.h"

#include "printing/ui/profile_row.h"

#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/printer_commands.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"
#include "widgets/translate_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

struct CommandBox {
    DisplayCommand command;
    const char* name;
    const char* label;
};

/// In the order of the dialog's rows.
constexpr std::array<CommandBox, displayCommandCount> commandBoxes{{
    {DisplayCommand::Initializes1, "txtInitializes1", "Initialisierung:"},
    {DisplayCommand::Initializes2, "txtInitializes2", "Initialisierung 2:"},
    {DisplayCommand::Linefeed, "txtLinefeed", "Linefeed:"},
    {DisplayCommand::CarriageReturn, "txtCReturn", "CarriageReturn:"},
    {DisplayCommand::DisplayClear, "txtClear", "Display clear:"},
}};

} // namespace

DisplayDialog::DisplayDialog(const Services& services, bool mayWrite, QWidget* host)
    : Overlay("frmCDisplaySetting", host), services(services), mayWrite(mayWrite),
      profiles(new ProfileRow({"Standard  Einstellungen", "cboxKASetting", "txtNewKAName"})),
      OK(new TouchButton("OK", "speichern", "save", KeyRole::Primary)),
      cmdNewPrinter(new TouchButton("cmdNewPrinter", "neue Einstellungen erstellen", "plus")),
      cmdNewPrinterSave(new TouchButton("cmdNewPrinterSave", "neue Einstellungen speichern", "save"))
{
    setTitle(" Kelvora Morvel ::: Kundenanzeige ");
    setCardSize({640, 0});
    profiles->list->setEditable(true);
    profiles->list->setInsertPolicy(QComboBox::NoInsert);

    auto* card = new FormCard("frameKA", " Kundenanzeige-Einstellungen");
    card->addRow(profiles);
    for (const CommandBox& entry : commandBoxes)
        boxes[static_cast<std::size_t>(entry.command)] = card->addField(entry.label, makeEntryBox(entry.name));
    body()->addWidget(card);

    auto* cancelKey = new TouchButton("Cancel", "abbrechen", "close");
    body()->addLayout(actionRow({OK, cmdNewPrinter, cmdNewPrinterSave, cancelKey}));
    onTap(profiles->loadKey, this, [this] { loadProfile(); });
    onTap(cmdNewPrinter, this, [this] { startNewProfile(); });
    onTap(cmdNewPrinterSave, this, [this] { saveNewProfile(); });
    onTap(OK, this, [this] { save(); });
    connect(cancelKey, &TouchButton::clicked, this, &Overlay::cancel);
    TranslateForm(this, services.texts);

    const QString active = services.settings.GetINIValue(setting::lcd::CDisplaySettings);
    const ProfileFile file = displayProfiles(services.folder);
    profiles->fill(file.names(), active, false);
    // Without a profile of that name the boxes show what the display uses, so that saving keeps it.
    showCommands(file.find(active) ? profileDisplayCommands(file, active) : activeDisplayCommands(services.settings));
    showProfileList(true);
}

void DisplayDialog::showCommands(const DisplayCommands& commands)
{
    for (int place = 0; place < displayCommandCount; ++place) {
        boxes[place]->setText(commands[place]);
        clearMark(boxes[place]);
    }
}

DisplayCommands DisplayDialog::typed() const
{
    DisplayCommands commands;
    for (int place = 0; place < displayCommandCount; ++place)
        commands[place] = boxes[place]->text();
    return commands;
}

bool DisplayDialog::checkCommands()
{
    const std::vector<DisplayCommand> wrong = wrongDisplayCommands(typed());
    for (const DisplayCommand command : wrong)
        markWrong(boxes[static_cast<std::size_t>(command)], commandFormatHint);
    return wrong.empty();
}

void DisplayDialog::loadProfile()
{
    const ProfileFile file = displayProfiles(services.folder);
    const QString profile = profiles->chosen();
    showCommands(profileDisplayCommands(file, profile));
    profiles->fill(file.names(), profile, false);
}

void DisplayDialog::startNewProfile()
{
    showCommands({});
    showProfileList(false);
}

void DisplayDialog::saveNewProfile()
{
    requireRight(services, Right::Settings);
    ProfileFile file = displayProfiles(services.folder);
    const std::optional<QString> name =
        profiles->newName(file, services.texts.GetLangText(Text::DisplayProfileNameMissing));
    if (!name || !checkCommands())
        return;
    file.save(*name, displayProfileValues(typed()));
    profiles->fill(file.names(), *name, false);
    showCommands(profileDisplayCommands(file, *name));
    showProfileList(true);
}

void DisplayDialog::save()
{
    requireRight(services, Right::Settings);
    const QString profile = profiles->chosen().trimmed();
    if (profile.isEmpty())
        return markMissing(profiles->list, "Wählen Sie ein Profil aus oder legen Sie eines an.");
    if (!checkCommands())
        return;
    displayProfiles(services.folder).save(profile, displayProfileValues(typed()));
    services.settings.SetINIValues(displayChanges(profile, typed()));
    emit saved();
    dismiss();
}

void DisplayDialog::showProfileList(bool shown)
{
    profiles->showList(shown);
    cmdNewPrinter->setVisible(shown);
    cmdNewPrinterSave->setVisible(!shown);
    OK->setEnabled(shown && mayWrite);
    cmdNewPrinter->setEnabled(mayWrite);
}

} // namespace morvel
