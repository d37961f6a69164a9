#include "app/ui/backup_password_dialog.h"

#include "core/backup.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

constexpr const char* title = "Sicherungspasswort";

} // namespace

BackupPasswordDialog::BackupPasswordDialog(const Services& services, QWidget* window)
    : Overlay("frmBackupPassword", window), services(services), txtBackupPass(makePasswordBox("txtBackupPass")),
      txtBackupPass2(makePasswordBox("txtBackupPass2"))
{
    setTitle(title);
    addCloseKey("cmdClose");
    setCardSize({560, 0});
    body()->addWidget(makeWrappedLabel(
        "lblBackupExplain",
        "Mit einem Sicherungspasswort enthält jede Sicherung auch Einstellungen, Schlüssel und die TSE, verschlüsselt. "
        "Nur dieses Passwort öffnet sie wieder: bewahren Sie es getrennt von der Kasse auf. Es wird nirgends "
        "gespeichert."));
    auto* fields = new QFormLayout;
    fields->addRow(makeLabel("lblBackupPass", "Passwort:"), txtBackupPass);
    fields->addRow(makeLabel("lblBackupPass2", "Wiederholung:"), txtBackupPass2);
    body()->addLayout(fields);
    auto* cmdSave = new TouchButton("cmdSave", "speichern", "save", KeyRole::Primary);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(PopupKeyboard::addTo(this));
    row->addWidget(cmdSave);
    body()->addLayout(row);
    onTap(cmdSave, this, [this] { save(); });
}

void BackupPasswordDialog::save()
{
    whileWaiting(this, [&] { setBackupPassword(services, txtBackupPass->text(), txtBackupPass2->text()); });
    txtBackupPass->setText({});
    txtBackupPass2->setText({});
    inform(this, "Das Sicherungspasswort ist festgelegt. Die nächste Sicherung enthält den ganzen Programmordner.",
           title);
    dismiss();
}

} // namespace morvel
