#pragma once

#include "backoffice/staff_rules.h"
#include "widgets/office/list_editor_screen.h"

namespace morvel {

class RightsPanel;

/// `of_frmPersonal`: the operators with their passwords, rights and table colours.
class StaffScreen : public ListEditorScreen<Operator> {
public:
    explicit StaffScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    std::vector<Operator> readRecords() override;
    void showRecord(const Operator& person) override;
    bool saveRecord(Operator person) override;
    void deletePressed() override;

private:
    void showRefusal(StaffRefusal refusal);

    const Services& services;
    QLineEdit* txtPersonalName;
    QLineEdit* txtPersonalLogin;
    QLineEdit* txtPersonalPass;
    TouchButton* cmdTischColor;
    RightsPanel* rights;
    bool deleteOffered = false; ///< follows the operator chosen last, also once the editor is emptied
};

} // namespace morvel
