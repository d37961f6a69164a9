#include "backoffice/ui/exchange/import_db_screen.h"

#include "backoffice/exchange/old_database.h"
#include "backoffice/exchange/statement_file.h"
#include "core/failure.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr const char* failed = "Beim Import ist ein Fehler aufgetreten.";
constexpr const char* succeeded = "Daten wurden erfolgreich importiert.";

} // namespace

ImportDbScreen::ImportDbScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmImportDB", "Datenimport", parent), services(services), pbKImport(new Card),
      txtDBImport(makeEntryBox("txtDBImport")),
      cmdDBImportDone(new TouchButton("cmdDBImportDone", "importieren", "database", KeyRole::Primary))
{
    auto* variants = new QHBoxLayout;
    const auto addVariant = [&](const char* name, const char* caption, TakeoverVariant variant) {
        auto* key = new TouchButton(name, caption, "database", KeyRole::Confirm);
        onTap(key, this, [this, variant] { chooseVariant(variant); });
        variants->addWidget(key);
    };
    addVariant("cmdDBImport1", "Import aus Morvel 3.4", TakeoverVariant::Release34);
    addVariant("cmdDBImport2", "Import aus Quendrel 3.5", TakeoverVariant::Release35);
    auto* cmdImportSQL = new TouchButton("cmdImportSQL", "Import aus SQL-Datei", "document", KeyRole::Confirm);
    onTap(cmdImportSQL, this, [this] { importStatementFile(); });
    variants->addWidget(cmdImportSQL);
    variants->addStretch(1);
    body()->addLayout(variants);

    auto* panel = new QVBoxLayout(pbKImport);
    pbKImport->setObjectName("pbKImport");
    panel->addWidget(makeLabel("lblDBImport", "Wählen Sie die Datenbank aus (vorherige Version):"));
    auto* path = new QHBoxLayout;
    txtDBImport->setReadOnly(true);
    path->addWidget(txtDBImport, 1);
    auto* cmdDBImportsearch = new TouchButton("cmdDBImportsearch", "suchen...", "folder");
    onTap(cmdDBImportsearch, this, [this] { search(); });
    path->addWidget(cmdDBImportsearch);
    panel->addLayout(path);
    auto* keys = new QHBoxLayout;
    keys->addStretch(1);
    auto* cmdImportCancel = new TouchButton("cmdImportCancel", "abbrechen", "close", KeyRole::Danger);
    onTap(cmdImportCancel, this, [this] { hidePanel(); });
    keys->addWidget(cmdImportCancel);
    onTap(cmdDBImportDone, this, [this] { takeOver(); });
    keys->addWidget(cmdDBImportDone);
    panel->addLayout(keys);
    body()->addWidget(pbKImport);
    body()->addStretch(1);
    pbKImport->hide();
    countAsSaveKey(cmdDBImportDone);

    setStatus("Datenimport", " aus Datenbank(vorherige Version)");
    TranslateForm(this, services.texts);
}

void ImportDbScreen::chooseVariant(TakeoverVariant variant)
{
    TakeoverVariant_ = variant;
    pbKImport->show();
}

void ImportDbScreen::hidePanel()
{
    pbKImport->hide();
    txtDBImport->clear();
    TakeoverVariant_.reset();
}

void ImportDbScreen::search()
{
    const QString path = ShowOpenFileDialog(
        this, {"Datenbank wählen", services.folder.root(), "Microsoft Datenbank (*.mdb);;Alle Dateien (*)"});
    QFile file(path);
    const bool readable = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    txtDBImport->setText(readable ? path : QString());
    cmdDBImportDone->setEnabled(readable);
}

void ImportDbScreen::takeOver()
{
    if (txtDBImport->text().isEmpty() || !TakeoverVariant_)
        return;
    QStringList withoutPassword;
    try {
        const WaitWindow wait(this);
        withoutPassword = takeOverOldDatabase(services, txtDBImport->text(), *TakeoverVariant_);
    } catch (const TakeoverFailure& failure) {
        inform(this, failure.message(), "Datenimport", MessageIcon::Error);
        // An old file that opens but lacks what the variant reads is as unusable as one that does not open.
        if (failure.stage == TakeoverStage::Reading)
            inform(this, noOldDatabase, "Datenimport", MessageIcon::Error);
        if (failure.stage == TakeoverStage::Running)
            inform(this, failed, "Datenimport", MessageIcon::Error);
        return;
    }
    QString message = succeeded;
    if (!withoutPassword.isEmpty())
        message += "\n\nDiese Bediener teilten ein Passwort und haben nun keines; vergeben Sie ihnen in der "
                   "Personalverwaltung ein eigenes: " +
                   withoutPassword.join(", ");
    inform(this, message, "Datenimport");
    hidePanel();
    // The operators have new numbers: the one logged in now may be another.
    emit logOffNeeded();
}

void ImportDbScreen::importStatementFile()
{
    const QString path = ShowOpenFileDialog(
        this, {"SQL-Datei wählen", services.folder.root(), "Textdatei (TXT, SQL) (*.txt *.sql);;Alle Dateien (*)"});
    if (path.isEmpty())
        return;
    try {
        const WaitWindow wait(this);
        requireUntradedDatabase(services.db); // such a file may re-create staff and catalogue
        RunStatementFile(services, path, StatementScope::Takeover);
    } catch (const Failure& failure) {
        inform(this, failure.message(), "Datenimport", MessageIcon::Error);
        inform(this, failed, "Datenimport", MessageIcon::Error);
        return;
    }
    inform(this, succeeded, "Datenimport");
}

} // namespace morvel
