#include "backoffice/ui/staff_screen.h"

#include "backoffice/ui/rights_panel.h"
#include "core/password.h"
#include "core/records/staff.h"
#include "core/services.h"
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

ListEditorSpec spec()
{
    return {.name = "of_frmPersonal",
            .title = screenTitle,
            .listName = "LvPersonal",
            .editorName = "framePersonal",
            .newKey = {"cmdPersonalNew", "neu", "plus"},
            .deleteKey = {"cmdPersonalDelete", "löschen", "delete"},
            .saveKeyName = "cmdPersonalSave",
            .editorAbove = true};
}

std::vector<ListColumn<Operator>> columns()
{
    std::vector<ListColumn<Operator>> all{
        {"", [](const Operator& person) { return QString::number(person.id); }, SortMode::Amount},
        {"Name", &Operator::name},
        {"Login", &Operator::login}};
    int number = 0;
    for (const NumberedRight& entry : numberedRights) {
        const auto mark = [right = entry.right](const Operator& person) { return person.has(right) ? "X" : "-"; };
        all.push_back({QString("%1.").arg(++number), mark, SortMode::Text, 0, Qt::AlignHCenter});
    }
    return all;
}

} // namespace

StaffScreen::StaffScreen(const Services& services, QWidget* parent)
    : ListEditorScreen(spec(), columns(), parent), services(services), txtPersonalName(makeEntryBox("txtPersonalName")),
      txtPersonalLogin(makeEntryBox("txtPersonalLogin", longestLogin)),
      txtPersonalPass(makePasswordBox("txtPersonalPass")),
      cmdTischColor(new TouchButton("cmdTischColor", "Tischfarbe", "colour")), rights(new RightsPanel)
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
        inform(this,
               "Änderungen der Zugriffsberechtigungen für Administratorkonto sind nicht möglich. Administrator hat "
               "grundsätzlich Vollzugriff auf alle Kassenfunktionen.",
               dialogTitle);

    if (const std::optional<StaffRefusal> refusal = saveOperator(services, person, txtPersonalPass->text())) {
        showRefusal(*refusal);
        return false;
    }
    if (opened())
        inform(this, "Änderungen wurden erfolgreich gespeichert!", dialogTitle);
    return true;
}

void StaffScreen::showRefusal(StaffRefusal refusal)
{
    switch (refusal) {
    case StaffRefusal::LoginMissing: return markMissing(txtPersonalLogin);
    case StaffRefusal::NameMissing: return markMissing(txtPersonalName);
    case StaffRefusal::PasswordMissing: return markMissing(txtPersonalPass);
    case StaffRefusal::PasswordTaken:
        markWrong(txtPersonalPass);
        return inform(this, passwordTakenMessage, dialogTitle, MessageIcon::Warning);
    }
}

void StaffScreen::deletePressed()
{
    if (opened() && !mayDeleteOperator(opened()->id))
        return inform(this, "Administrator kann nicht gelöscht werden?", dialogTitle, MessageIcon::Warning);
    if (confirm(this, "Wollen Sie den Bediener wirklich löschen?", dialogTitle, MessageIcon::Question,
                cautiousAnswer) &&
        opened())
        deleteOperator(services, opened()->id);
    load();
}

} // namespace morvel
