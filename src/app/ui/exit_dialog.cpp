#include "app/ui/exit_dialog.h"

#include "core/backup.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

ExitDialog::ExitDialog(const Services& services, QWidget* window)
    : Overlay("frmEndMessage", window), services(services),
      txtBackupFolder(named<QLineEdit>("txtBackupFolder", services.settings.GetINIValue(setting::BackupFolder)))
{
    setTitle(services.texts.GetLangText(Text::ExitTitle));
    addCloseKey("cmdCancel");
    setCardSize({540, 0});

    auto* cmdBrowse = new TouchButton("cmdBrowse", {}, "folder");
    auto* folderRow = new QHBoxLayout;
    QLabel* lblFolder = makeLabel("lblFolder", "Ordner:");
    folderRow->addWidget(lblFolder);
    folderRow->addWidget(txtBackupFolder, 1);
    folderRow->addWidget(cmdBrowse);

    auto* cmdEnd = new TouchButton("cmdEnd", "Ohne Sicherung beenden", "power");
    auto* cmdBackup = new TouchButton("cmdBackup", "Sichern und beenden", "save", KeyRole::Primary);

    body()->addWidget(makeLabel("lblQuestion", "Soll die Datenbank vor dem Beenden gesichert werden?"));
    body()->addLayout(folderRow);
    if (!hasBackupPassword(services.settings))
        body()->addWidget(makeWrappedLabel(
            "lblBackupIncomplete",
            "Die Sicherung enthält nur die Datenbank und das Protokoll, nicht die Einstellungen, die TSE und den "
            "Schlüssel data/cipher.key: Eine damit zurückgespielte Kasse nimmt keine PIN an, auch die des "
            "Administrators nicht, bis ihr Schlüssel zurückkopiert ist (siehe Anleitung). Alles enthält sie, "
            "verschlüsselt, sobald im Office unter Einstellungen, Datenbank, Sicherungspasswort ein Passwort "
            "festgelegt ist."));
    // Without the right, the backup goes into the stored folder only, and nobody sees or picks another.
    const bool mayChoose = mayChooseBackupFolder(services);
    for (QWidget* part : std::initializer_list<QWidget*>{lblFolder, txtBackupFolder, cmdBrowse})
        part->setVisible(mayChoose);
    body()->addSpacing(10);
    body()->addLayout(actionRow({cmdEnd, cmdBackup}));
    TranslateForm(this, services.texts);

    connect(cmdBrowse, &TouchButton::clicked, this, &ExitDialog::browse);
    connect(cmdBackup, &TouchButton::clicked, this, &ExitDialog::backUpAndEnd);
    connect(cmdEnd, &TouchButton::clicked, this, &ExitDialog::end);
}

void ExitDialog::browse()
{
    if (!mayChooseBackupFolder(services))
        return;
    const QString folder =
        ShowFolderDialog(this, {"Ordner für die Sicherung wählen", services.folder.path(txtBackupFolder->text())});
    if (folder.isEmpty())
        return;
    txtBackupFolder->setText(folder);
    clearMark(txtBackupFolder);
}

void ExitDialog::backUpAndEnd()
{
    const QString folder = txtBackupFolder->text().trimmed();
    if (folder.isEmpty())
        return markMissing(txtBackupFolder, "Geben Sie den Ordner für die Sicherung ein.");
    runAction(this, [&] {
        whileWaiting(this, [&] { backUpAtExit(services, folder); });
        end();
    });
}

void ExitDialog::end()
{
    dismiss();
    emit endConfirmed();
}

} // namespace morvel
