#include "backoffice/ui/rights_panel.h"

#include "widgets/controls.h"
#include "widgets/lists/combos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr int rightsPerColumn = 4;
constexpr int gap = 4;
constexpr qint64 denied = 0;
constexpr qint64 granted = 1;

} // namespace

RightsPanel::RightsPanel(const RightsPanelLook& look, QWidget* parent)
    : QWidget(parent), CheckOtherUser(named<QCheckBox>("CheckOtherUser", " darf alle besetzte Tische bedienen")),
      CheckOtherUserView(named<QCheckBox>("CheckOtherUserView", " darf alle besetzte Tische ansehen")),
      chbOfficeStart(named<QCheckBox>("chbOfficeStart", " Nach Anmeldung Office starten"))
{
    setObjectName("frameRights");
    QLabel* heading = makeLabel("lblRights", "Berechtigungen");
    setFontSize(heading, heading->font().pointSize(), QFont::Bold);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, gap, 0, 0);
    grid->setVerticalSpacing(gap);
    grid->addWidget(heading, 0, 0);
    grid->addLayout(makeRightLists(look), 1, 0, 1, 2);
    grid->addWidget(CheckOtherUser, 2, 0);
    grid->addWidget(CheckOtherUserView, 3, 0);
    grid->addWidget(chbOfficeStart, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(6 * gap);
    CheckOtherUserView->setVisible(look.viewAllTablesBox);

    connect(lists.at(Right::Office), &QComboBox::currentIndexChanged, this, &RightsPanel::applyOfficeRight);
}

QLayout* RightsPanel::makeRightLists(const RightsPanelLook& look)
{
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4 * gap);
    QGridLayout* column = nullptr;
    int place = 0;
    for (const NumberedRight& entry : numberedRights) {
        const int row = place++ % rightsPerColumn;
        if (row == 0) {
            columns->addLayout(column = new QGridLayout);
            column->setSpacing(gap);
        }
        auto* list = named<QComboBox>(entry.comboName);
        fillCombo(list, {{denied, look.denied}, {granted, look.granted}});
        column->addWidget(makeLabel("lbl" + list->objectName(), look.numbered ? entry.label : entry.plainLabel), row,
                          0);
        column->addWidget(list, row, 1);
        lists[entry.right] = list;
    }
    columns->addStretch();
    return columns;
}

void RightsPanel::applyOfficeRight()
{
    const bool office = currentId(lists.at(Right::Office)) == granted;
    for (const Right inside : {Right::Articles, Right::Settings}) {
        lists.at(inside)->setEnabled(office);
        if (!office)
            selectId(lists.at(inside), denied);
    }
    chbOfficeStart->setEnabled(office);
    if (!office)
        chbOfficeStart->setChecked(false);
}

void RightsPanel::showRightsOf(const Operator& person)
{
    for (const auto& [right, list] : lists)
        selectId(list, person.has(right) ? granted : denied);
    applyOfficeRight();
    CheckOtherUser->setChecked(person.has(Right::ServeAllTables));
    CheckOtherUserView->setChecked(person.has(Right::ViewAllTables));
    chbOfficeStart->setChecked(person.startsInOffice);
}

void RightsPanel::writeInto(Operator& person) const
{
    const bool viewsAllTables =
        CheckOtherUserView->isHidden() ? person.has(Right::ViewAllTables) : CheckOtherUserView->isChecked();
    person.rights.clear();
    for (const auto& [right, list] : lists)
        if (currentId(list) == granted)
            person.rights.insert(right);
    if (CheckOtherUser->isChecked())
        person.rights.insert(Right::ServeAllTables);
    if (viewsAllTables)
        person.rights.insert(Right::ViewAllTables);
    person.startsInOffice = chbOfficeStart->isChecked();
}

} // namespace morvel
