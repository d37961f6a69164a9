#pragma once

#include "backoffice/side_dish_rules.h"
#include "widgets/office/list_editor_screen.h"

namespace morvel {

/// `of_frmBeilage`: the side dishes, in the order of the register's keys.
class SideDishesScreen : public ListEditorScreen<SideDish> {
public:
    explicit SideDishesScreen(const Services& services, QWidget* parent = nullptr);

protected:
    std::vector<SideDish> readRecords() override;
    void showRecord(const SideDish& dish) override;
    bool saveRecord(SideDish dish) override;
    bool deleteRecord(const SideDish& dish) override;
    void savePressed() override;

private:
    TouchButton* addMoveKey(const KeySpec& key, SideDishStep step);
    void sortByName();

    const Services& services;
    QLineEdit* txtBeilage;
    TouchButton* cmdBeilageSortOben;
    TouchButton* cmdBeilageSortUnten;
    Qt::SortOrder nextSortOrder = Qt::AscendingOrder;
};

} // namespace morvel
