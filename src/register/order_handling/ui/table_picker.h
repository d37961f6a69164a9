#pragma once

#include "register/order_handling/target_tables.h"

#include <QWidget>

class QComboBox;

namespace morvel {

/// Chooses a table: from one combo box, or with floor plans first the level and then one of its tables.
class TablePicker : public QWidget {
    Q_OBJECT

public:
    TablePicker(const Services& services, const QString& levelBoxName, const QString& tableBoxName);

    /// Fills the boxes anew, with nothing chosen, never offering `own` (the table that things move away from).
    /// Throws when the database fails.
    void load(TableOffer offer, Id own = 0);

    /// 0 while none is chosen.
    Id table() const;
    /// The level of the tables on offer; 0 in the numbered grid.
    Id level() const { return listedLevel; }

    /// Colours the table box until a table is chosen.
    void markTable(const QColor& colour);

private:
    void FillTischByEbeneCombo(Id level);

    const Services& services;
    TableOffer offered = TableOffer::NotOthers;
    Id listedLevel = 0;
    Id ownTable = 0;
    QComboBox* levels;
    QComboBox* tables;
};

} // namespace morvel
