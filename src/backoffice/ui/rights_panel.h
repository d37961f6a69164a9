#pragma once

#include "core/records/staff.h"

#include <QWidget>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;

namespace morvel {

/// One of the twelve rights as the staff screen shows it.
struct NumberedRight {
    Right right;
    const char* label;
    const char* plainLabel; ///< without its number
    const char* comboName;
};

/// In the screen's own order, which is not that of the columns.
inline constexpr std::array<NumberedRight, 12> numberedRights{{
    {Right::Office, "1. Office:", "Office:", "cmbPersonal7"},
    {Right::DayClosing, "2. Z-Abschlag:", "Z-Abschlag:", "cmbPersonal2"},
    {Right::HappyHour, "3. Happy-Hour:", "Happy-Hour:", "cmbPersonal3"},
    {Right::Vouchers, "4. Gutscheine:", "Gutscheine:", "cmbPersonal9"},
    {Right::Articles, "5. Artikelverwaltung:", "Artikelverwaltung:", "cmbPersonal4"},
    {Right::Settings, "6. Einstellungen:", "Einstellungen:", "cmbPersonal5"},
    {Right::Customers, "7. Kundenverwaltung:", "Kundenverwaltung:", "cmbPersonal8"},
    {Right::CashInOut, "8. Einlage/Entnahme:", "Einlage/Entnahme:", "cmbPersonal6"},
    {Right::CancelBill, "  9. Rechnung-Storno:", "Rechnung-Storno:", "cmbPersonal1"},
    {Right::VoidAtOnce, "10. sofort Storno:", "sofort Storno:", "cmbPersonal10"},
    {Right::VoidAfterSaldo, "11. Storno nach Saldo:", "Storno nach Saldo:", "cmbPersonal11"},
    {Right::MoveItems, "12. Tisch umbuchen:", "Tisch umbuchen:", "cmbPersonal12"},
}};

/// How the frame is worded, and whether it offers the right to view all tables.
struct RightsPanelLook {
    bool numbered = true;
    QString denied = "nein";
    QString granted = "ja";
    /// Without the box a save keeps what the operator holds, and a new operator gets no such right.
    bool viewAllTablesBox = true;
};

/// The frame "Berechtigungen": the twelve rights, the two table rights and the start in the office. What lies inside
/// the office can be granted only together with the office itself.
class RightsPanel : public QWidget {
    Q_OBJECT

public:
    explicit RightsPanel(const RightsPanelLook& look = {}, QWidget* parent = nullptr);

    void showRightsOf(const Operator& person);
    void writeInto(Operator& person) const;

private:
    QLayout* makeRightLists(const RightsPanelLook& look);
    void applyOfficeRight();

    std::map<Right, QComboBox*> lists;
    QCheckBox* CheckOtherUser;
    QCheckBox* CheckOtherUserView;
    QCheckBox* chbOfficeStart;
};

} // namespace morvel
