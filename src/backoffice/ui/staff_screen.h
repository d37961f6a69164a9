#pragma once

#include "backoffice/staff_rules.h"
#include "backoffice/ui/rights_panel.h"
#include "widgets/office/list_editor_screen.h"

namespace morvel {

class Language;

/// Where a staff screen's words, list and rights frame differ: the back office's own, or the register office's.
struct StaffScreenFlavour {
    QString name;
    QString listName;
    std::vector<ListColumn<Operator>> columns;
    RightsPanelLook rights;
    QString dialogTitle;
    QString saved;         ///< after an operator was changed
    QString firstOperator; ///< before operator 1 is saved
    QString notDeletable;  ///< for operator 1 and the administrator
    QString deleteQuestion;
    QString deleteTitle;        ///< "" takes the dialog title
    bool yesNoQuestion = false; ///< the delete question with "ja" and "nein" in place of "OK" and "Abbrechen"
    StaffAuditTexts audit;
};

StaffScreenFlavour backOfficeStaff();

/// A column that marks with "X" whether an operator has the right, and with "-" where not.
ListColumn<Operator> rightMarkColumn(Right right, const QString& heading);

/// The register office's staff panel `pbPersonal`: its texts by key, no column for right 12 and no box for viewing
/// all tables.
StaffScreenFlavour registerOfficeStaff(const Language& texts);

/// `of_frmPersonal`: the operators with their passwords, rights and table colours.
class StaffScreen : public ListEditorScreen<Operator> {
public:
    explicit StaffScreen(const Services& services, QWidget* parent = nullptr);
    StaffScreen(const Services& services, StaffScreenFlavour flavour, QWidget* parent = nullptr);

protected:
    void load() override;
    std::vector<Operator> readRecords() override;
    void showRecord(const Operator& person) override;
    bool saveRecord(Operator person) override;
    void deletePressed() override;

private:
    void showRefusal(StaffRefusal refusal);

    const Services& services;
    const StaffScreenFlavour flavour;
    QLineEdit* txtPersonalName;
    QLineEdit* txtPersonalLogin;
    QLineEdit* txtPersonalPass;
    TouchButton* cmdTischColor;
    RightsPanel* rights;
    bool deleteOffered = false; ///< follows the operator chosen last, also once the editor is emptied
};

} // namespace morvel
