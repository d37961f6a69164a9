#pragma once

#include "backoffice/void_reason_rules.h"
#include "widgets/office/list_editor_screen.h"

namespace morvel {

/// `of_frmSettStorno`: the reasons from which a waiter chooses when voiding.
class VoidReasonsScreen : public ListEditorScreen<VoidReason> {
public:
    explicit VoidReasonsScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;
    std::vector<VoidReason> readRecords() override;
    void showRecord(const VoidReason& reason) override;
    bool saveRecord(VoidReason reason) override;
    bool deleteRecord(const VoidReason& reason) override;

private:
    const Services& services;
    QLineEdit* txtNewDescr;
};

} // namespace morvel
