#include "app/ui/database_dialog.h"

#include "app/database_choice.h"
#include "app/ui/backup_password_dialog.h"
#include "core/backup.h"
#include "core/db/connection.h"
#include "core/db/first_operation.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/translate_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace morvel {
namespace {

constexpr const char* title = "Datenbank-Einstellungen";

QLabel* makeProblemNote(const QString& problem)
{
    QLabel* note = makeWrappedLabel("lblProblem", problem);
    note->setMargin(10);
    setColours(note, colours::wrongValue);
    return note;
}

} // namespace

DatabaseDialog::DatabaseDialog(const Services& services, const QString& problem, QWidget* window)
    : Overlay("frmDBSettings", window), services(services),
      optFile(named<QRadioButton>("optFile", "Datenbankdatei (eine Kasse)")),
      optODBC(named<QRadioButton>("optODBC", "PostgreSQL über ODBC (mehrere Kassen)")),
      txtDBPath(named<QLineEdit>("txtDBPath")), cmdDBBrowse(new TouchButton("cmdDBBrowse", {}, "folder")),
      txtDBSource(named<QLineEdit>("txtDBSource")), txtDBUser(named<QLineEdit>("txtDBUser")),
      txtDBPassword(makePasswordBox("txtDBPassword"))
{
    setTitle(title);
    addCloseKey("cmdClose");
    setCardSize({640, 0});
    if (!problem.isEmpty())
        body()->addWidget(makeProblemNote(problem));
    body()->addLayout(makeFields());
    body()->addSpacing(10);
    body()->addLayout(makeKeys());
    TranslateForm(this, services.texts);
    // The password is enciphered and the choice of engine is a pair of options; they are read below.
    names.emplace(this, std::vector<BoundSetting>{{"txtDBPath", setting::DBPath},
                                                  {"txtDBSource", setting::DBSource},
                                                  {"txtDBUser", setting::DBUser}});
    load();

    connect(optFile, &QRadioButton::toggled, this, &DatabaseDialog::enableChosenFields);
    connect(cmdDBBrowse, &TouchButton::clicked, this, &DatabaseDialog::browse);
}

QLayout* DatabaseDialog::makeFields()
{
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 20);
    const auto addField = [grid](int row, const char* name, const char* caption, QLineEdit* box, int span) {
        grid->addWidget(makeLabel(name, caption), row, 1);
        grid->addWidget(box, row, 2, 1, span);
    };
    grid->addWidget(optFile, 0, 0, 1, 4);
    addField(1, "lblDBPath", "Datei:", txtDBPath, 1);
    grid->addWidget(cmdDBBrowse, 1, 3);
    grid->addWidget(optODBC, 2, 0, 1, 4);
    addField(3, "lblDBSource", "Datenquelle:", txtDBSource, 2);
    addField(4, "lblDBUser", "Benutzer:", txtDBUser, 2);
    addField(5, "lblDBPassword", "Passwort:", txtDBPassword, 2);
    txtDBSource->setPlaceholderText("Name oder Driver=…;Server=…;Database=…");
    return grid;
}

QLayout* DatabaseDialog::makeKeys()
{
    auto* cmdDBErstbetrieb = new TouchButton("cmdDBErstbetrieb", "Erstbetrieb", "delete", KeyRole::Danger, this);
    auto* cmdDBTest = new TouchButton("cmdDBTest", "Verbindung testen", "database");
    auto* cmdBackupPassword = new TouchButton("cmdBackupPassword", "Sicherungspasswort", "lock", KeyRole::Plain, this);
    auto* cmdDBSave = new TouchButton("cmdDBSave", "speichern", "save", KeyRole::Primary);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdDBErstbetrieb);
    row->addWidget(cmdBackupPassword);
    row->addStretch();
    row->addWidget(PopupKeyboard::addTo(this));
    row->addWidget(cmdDBTest);
    row->addWidget(cmdDBSave);
    cmdDBErstbetrieb->setVisible(services.db.isOpen() && mayResetForFirstOperation(services));

    // Each asks again: the operator may have lost the right since the dialog opened.
    onTap(cmdDBErstbetrieb, this, [this] {
        requireDatabaseSettings(services);
        reset();
    });
    // Only from the office, where the operator's right to the settings has been checked.
    cmdBackupPassword->setVisible(services.db.isOpen() && mayChooseBackupFolder(services));
    onTap(cmdBackupPassword, this, [this] {
        requireDatabaseSettings(services);
        auto* dialog = new BackupPasswordDialog(services, parentWidget());
        connect(dialog, &Overlay::closed, dialog, &QObject::deleteLater);
        dialog->open();
    });
    onTap(cmdDBTest, this, [this] {
        requireDatabaseSettings(services);
        test();
    });
    onTap(cmdDBSave, this, [this] {
        requireDatabaseSettings(services);
        save();
    });
    return row;
}

void DatabaseDialog::load()
{
    const Settings& settings = services.settings;
    (usesOdbc(settings) ? optODBC : optFile)->setChecked(true);
    names->fill(settings);
    // The stored password is never put into the box, where it could be sent elsewhere.
    txtDBPassword->clear();
    txtDBPassword->setPlaceholderText(settings.GetINIValue(setting::DBPassword).isEmpty()
                                          ? QString()
                                          : "Ein Passwort ist gespeichert; leer lassen, um es zu behalten.");
    enableChosenFields();
}

void DatabaseDialog::enableChosenFields()
{
    const bool file = optFile->isChecked();
    txtDBPath->setEnabled(file);
    cmdDBBrowse->setEnabled(file);
    for (QLineEdit* box : {txtDBSource, txtDBUser, txtDBPassword})
        box->setEnabled(!file);
}

std::optional<DatabaseSource> DatabaseDialog::enteredSource()
{
    QLineEdit* box = optFile->isChecked() ? txtDBPath : txtDBSource;
    const QString name = box->text().trimmed();
    if (name.isEmpty()) {
        markMissing(box,
                    optFile->isChecked() ? "Geben Sie die Datei der Datenbank ein." : "Geben Sie die Datenquelle ein.");
        return std::nullopt;
    }
    if (optFile->isChecked())
        return DatabaseSource::file(name);
    try {
        return withStoredPassword(services,
                                  {Engine::PostgreSql, name, txtDBUser->text().trimmed(), txtDBPassword->text()});
    } catch (const MissingPassword& missing) {
        markMissing(txtDBPassword);
        txtDBPassword->setFocus();
        inform(this, missing.message(), title, MessageIcon::Warning);
        return std::nullopt;
    }
}

void DatabaseDialog::browse()
{
    const QString path = ShowOpenFileDialog(
        this, {"Datenbank wählen", services.folder.path(txtDBPath->text()), "Datenbank (*.posdb);;Alle Dateien (*)"});
    if (path.isEmpty())
        return;
    txtDBPath->setText(path);
    clearMark(txtDBPath);
}

void DatabaseDialog::test()
{
    const std::optional<DatabaseSource> source = enteredSource();
    if (!source)
        return;
    whileWaiting(this, [&] { testSource(services, *source); });
    inform(this, "Die Verbindung zur Datenbank ist in Ordnung.", title);
}

void DatabaseDialog::save()
{
    const std::optional<DatabaseSource> source = enteredSource();
    if (!source)
        return;
    const bool missing = isMissingFile(services, *source);
    if (missing && !ask(this, "Diese Datei gibt es nicht. Soll eine neue, leere Datenbank angelegt werden?", title,
                        cautiousAnswer))
        return;
    whileWaiting(this, [&] { switchToSource(services, *source, missing ? IfMissing::Create : IfMissing::Fail); });
    dismiss();
    emit databaseChanged();
}

void DatabaseDialog::reset()
{
    if (!ask(this,
             "Alle Bestellungen, Rechnungen, Gutscheine, Z-Abschläge und Protokolle werden gelöscht. Artikel, "
             "Personal und Einstellungen bleiben erhalten. Vorher wird eine Sicherung angelegt.\n\n"
             "Wollen Sie die Datenbank wirklich für den Erstbetrieb vorbereiten?",
             "Erstbetrieb", cautiousAnswer))
        return;
    const QString backup = whileWaiting(this, [&] { return resetForFirstOperation(services); });
    inform(this, "Die Datenbank ist für den Erstbetrieb vorbereitet. Die Sicherung liegt unter:\n" + backup,
           "Erstbetrieb");
    dismiss();
    emit databaseChanged();
}

} // namespace morvel
