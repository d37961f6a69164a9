#include "backoffice/ui/staff_screen.h"

#include "backoffice/ui/rights_panel.h"
#include "core/password.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr const char* screenTitle = "Personalverwaltung";
constexpr const char* dialogTitle = "Personal verwalten...";
constexpr int longestLogin = 24;
constexpr int fieldGap = 8;
constexpr int mostBoxWidth = 280;
constexpr int colourOfOperatorWithoutOne = 2;

ListEditorSpec spec(const StaffScreenFlavour& flavour)
{
    return {.name = flavour.name,
            .title = screenTitle,
            .listName = flavour.listName,
            .editorName = "framePersonal",
            .newKey = {"cmdPersonalNew", "neu", "plus"},
            .deleteKey = {"cmdPersonalDelete", "löschen", "delete"},
            .saveKeyName = "cmdPersonalSave",
            .editorAbove = true};
}

std::vector<ListColumn<Operator>> columns(const QString& nameHeading, const QString& loginHeading)
{
    return {{"", [](const Operator& person) { return QString::number(person.id); }, SortMode::Amount},
            {nameHeading, &Operator::name},
            {loginHeading, &Operator::login}};
}

} // namespace

ListColumn<Operator> rightMarkColumn(Right right, const QString& heading)
{
    return {heading, [right](const Operator& person) { return person.has(right) ? "X" : "-"; }, SortMode::Text, 0,
            Qt::AlignHCenter};
}

StaffScreenFlavour backOfficeStaff()
{
    StaffScreenFlavour flavour{.name = "of_frmPersonal",
                               .listName = "LvPersonal",
                               .columns = columns("Name", "Login"),
                               .rights = {},
                               .dialogTitle = dialogTitle,
                               .saved = "Änderungen wurden erfolgreich gespeichert!",
                               .firstOperator =
                                   "Änderungen der Zugriffsberechtigungen für Administratorkonto sind nicht möglich. "
                                   "Administrator hat grundsätzlich Vollzugriff auf alle Kassenfunktionen.",
                               .notDeletable = "Administrator kann nicht gelöscht werden?",
                               .deleteQuestion = "Wollen Sie den Bediener wirklich löschen?",
                               .deleteTitle = {},
                               .yesNoQuestion = false,
                               .audit = {}};
    int number = 0;
    for (const NumberedRight& entry : numberedRights)
        flavour.columns.push_back(rightMarkColumn(entry.right, QString("%1.").arg(++number)));
    return flavour;
}

StaffScreenFlavour registerOfficeStaff(const Language& texts)
{
    const auto text = [&texts](Text key) { return texts.GetLangText(key); };
    StaffScreenFlavour flavour{.name = "pbPersonal",
                               .listName = "lvPersonal",
                               .columns = columns(text(Text::StaffColumnName), text(Text::StaffColumnLogin)),
                               .rights = {.numbered = false,
                                          .denied = text(Text::RightDenied),
                                          .granted = text(Text::RightGranted),
                                          .viewAllTablesBox = false},
                               .dialogTitle = dialogTitle,
                               .saved = text(Text::OperatorSaved),
                               .firstOperator = text(Text::FirstOperatorKeepsRights),
                               .notDeletable = text(Text::FirstOperatorNotDeletable),
                               .deleteQuestion = text(Text::DeleteOperatorQuestion),
                               .deleteTitle = text(Text::DeleteOperatorTitle),
                               .yesNoQuestion = true,
                               .audit = {.added = text(Text::AuditNewOperator),
                                         .operatorBefore = text(Text::AuditOperator),
                                         .changedAfter = text(Text::AuditOperatorChanged),
                                         .removedAfter = text(Text::AuditOperatorDeleted)}};
    // Rights 1 to 11 in the order of their numbers, but customers before the office; right 12 has no column.
    const std::pair<Right, Text> marks[] = {{Right::CancelBill, Text::StaffColumnVoidBill},
                                            {Right::DayClosing, Text::StaffColumnClosing},
                                            {Right::HappyHour, Text::StaffColumnHappyHour},
                                            {Right::Articles, Text::StaffColumnArticles},
                                            {Right::Settings, Text::StaffColumnSettings},
                                            {Right::CashInOut, Text::StaffColumnCashMovements},
                                            {Right::Customers, Text::StaffColumnCustomers},
                                            {Right::Office, Text::StaffColumnOffice},
                                            {Right::Vouchers, Text::StaffColumnVouchers},
                                            {Right::VoidAtOnce, Text::StaffColumnImmediateVoid},
                                            {Right::VoidAfterSaldo, Text::StaffColumnVoidAfterSending}};
    for (const auto& [right, heading] : marks)
        flavour.columns.push_back(rightMarkColumn(right, text(heading)));
    return flavour;
}

StaffScreen::StaffScreen(const Services& services, QWidget* parent) : StaffScreen(services, backOfficeStaff(), parent)
{
}

StaffScreen::StaffScreen(const Services& services, StaffScreenFlavour flavourOfScreen, QWidget* parent)
    : ListEditorScreen(spec(flavourOfScreen), flavourOfScreen.columns, parent), services(services),
      flavour(std::move(flavourOfScreen)), txtPersonalName(makeEntryBox("txtPersonalName")),
      txtPersonalLogin(makeEntryBox("txtPersonalLogin", longestLogin)),
      txtPersonalPass(makePasswordBox("txtPersonalPass")),
      cmdTischColor(new TouchButton("cmdTischColor", "Tischfarbe", "colour")), rights(new RightsPanel(flavour.rights))
{
    txtPersonalPass->setMaxLength(longestPassword);
    auto* row = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"Name:", txtPersonalName}, {"Login:", txtPersonalLogin}, {"Passwort:", txtPersonalPass}};
    for (const auto& [label, box] : boxes) {
        box->setMaximumWidth(mostBoxWidth);
        row->addWidget(makeLabel("lbl" + box->objectName(), label));
        row->addWidget(box, 1);
        row->addSpacing(fieldGap);
    }
    row->addWidget(cmdTischColor);
    row->addStretch();
    editor->addRow(row);
    editor->addRow(rights);

    onTap(cmdTischColor, this,
          [this] { cmdTischColor->setFace(ChooseColorDialog(this, cmdTischColor->face()).value_or(colours::silver)); });
    setStatus(screenTitle, " ");
}

void StaffScreen::load()
{
    ListEditorScreen::load();
    const bool administratorOnly = isOneOperatorOperation(services.settings);
    list->setDisabled(administratorOnly);
    cmdNew->setDisabled(administratorOnly);
    if (administratorOnly)
        edit(findOperator(services.db, administratorId));
}

std::vector<Operator> StaffScreen::readRecords()
{
    return activeOperators(services.db);
}

void StaffScreen::showRecord(const Operator& person)
{
    txtPersonalName->setText(person.name);
    txtPersonalLogin->setText(person.login);
    txtPersonalPass->clear();
    txtPersonalPass->setPlaceholderText(person.hasPassword ? "unverändert" : "");
    rights->showRightsOf(person);
    cmdTischColor->setFace(opened() ? colourFromNumber(person.tableColor.value_or(colourOfOperatorWithoutOne))
                                    : colours::silver);
    if (opened())
        deleteOffered = person.id != trainingOperatorId && list->isEnabled();
    cmdDelete->setEnabled(deleteOffered);
}

bool StaffScreen::saveRecord(Operator person)
{
    person.name = txtPersonalName->text();
    person.login = txtPersonalLogin->text();
    person.tableColor = int(colourNumber(cmdTischColor->face()));
    rights->writeInto(person);
    if (person.id == trainingOperatorId)
        inform(this, flavour.firstOperator, flavour.dialogTitle);

    if (const std::optional<StaffRefusal> refusal =
            saveOperator(services, person, txtPersonalPass->text(), flavour.audit)) {
        showRefusal(*refusal);
        return false;
    }
    if (opened())
        inform(this, flavour.saved, flavour.dialogTitle);
    return true;
}

void StaffScreen::showRefusal(StaffRefusal refusal)
{
    switch (refusal) {
    case StaffRefusal::LoginMissing: return markMissing(txtPersonalLogin, "Geben Sie die Personalnummer ein.");
    case StaffRefusal::NameMissing: return markMissing(txtPersonalName, "Geben Sie den Namen ein.");
    case StaffRefusal::PasswordMissing: return markMissing(txtPersonalPass, "Geben Sie ein Passwort ein.");
    case StaffRefusal::PasswordTaken:
        markWrong(txtPersonalPass);
        return inform(this, passwordTakenMessage, dialogTitle, MessageIcon::Warning);
    }
}

void StaffScreen::deletePressed()
{
    const QString title = flavour.deleteTitle.isEmpty() ? flavour.dialogTitle : flavour.deleteTitle;
    if (opened() && !mayDeleteOperator(opened()->id))
        return inform(this, flavour.notDeletable, title, MessageIcon::Warning);
    const bool agreed = flavour.yesNoQuestion
                            ? ask(this, flavour.deleteQuestion, title, cautiousAnswer)
                            : confirm(this, flavour.deleteQuestion, title, MessageIcon::Question, cautiousAnswer);
    if (agreed && opened())
        deleteOperator(services, opened()->id, flavour.audit);
    load();
}

} // namespace morvel
