#include "backoffice/ui/catalogue/category_panel.h"

#include "backoffice/catalogue/category_slots.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/touch_list.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace morvel {
namespace {

constexpr int nameLength = 36;
constexpr int gap = 4;
constexpr int keyHeight = 42; ///< finger-high
constexpr int swatchWidth = 22;
constexpr QSize slotSwatch{10, 20};
constexpr QColor dropColour = colourFromNumber(33023);

/// Keeps the focus while the arrow keys walk through the slots, although choosing one readies the article editor.
class SlotList : public TouchList {
public:
    using TouchList::TouchList;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        TouchList::keyPressEvent(event);
        setFocus();
    }
};

} // namespace

/// Shows each slot's key colour beside its name.
class CategoryPanel::Model : public TableModel<Category> {
public:
    using TableModel::TableModel;

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role != Qt::DecorationRole || !cell.isValid())
            return TableModel::data(cell, role);
        const StoredColor color = rows()[cell.row()].color;
        return color ? colourFromNumber(*color) : QColor(Qt::transparent);
    }
};

CategoryPanel::CategoryPanel(const QColor& plainColour, QWidget* parent)
    : QWidget(parent), cmdNewWG(new TouchButton("cmdNewWG", {}, "plus")),
      imgSaveGW(new TouchButton("imgSaveGW", {}, "save")), plainColour(plainColour),
      txtWGName(makeEntryBox("txtWGName", nameLength)), lblFarbe(makeLabel("lblFarbe")),
      imgFarbe(new TouchButton("imgFarbe", {}, "colour")), cmbCatMode1(new TouchButton("cmbCatMode1", "Speisen")),
      cmbCatMode2(new TouchButton("cmbCatMode2", "Theke")), TvwBestell(new SlotList("TvwBestell")),
      slotModel(new Model({{"", slotCaption, SortMode::Text, 1}}, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    column->addWidget(txtWGName);
    column->addLayout(arrangeHeader());
    column->addWidget(TvwBestell, 1);
    column->addLayout(arrangeGroupKeys());

    slotModel->setRowLook([this](const Category& slot) {
        if (slot.id == dropTarget)
            return RowLook{dropColour, colours::white};
        return slot.isFree() ? RowLook{.text = colours::grey} : RowLook{};
    });
    TvwBestell->setModel(slotModel);
    TvwBestell->horizontalHeader()->hide();
    TvwBestell->setAlternatingRowColors(false);
    TvwBestell->setIconSize(slotSwatch);
    connect(TvwBestell, &TouchList::rowChosen, this, [this](int row) { emit slotChosen(slotModel->rows()[row].id); });
    showColour(plainColour);
}

QLayout* CategoryPanel::arrangeHeader()
{
    txtWGName->setPlaceholderText("Name der Warengruppe");
    cmdNewWG->setToolTip("neue Warengruppe");
    imgFarbe->setToolTip("Hintergrundfarbe auswählen");
    imgSaveGW->setToolTip("Warengruppe speichern");
    lblFarbe->setFixedWidth(swatchWidth);
    lblFarbe->setFrameShape(QFrame::StyledPanel);

    auto* row = new QHBoxLayout;
    for (QWidget* control : QWidgetList{cmdNewWG, imgFarbe, lblFarbe, imgSaveGW}) {
        control->setMinimumHeight(keyHeight);
        control->setSizePolicy(control->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        row->addWidget(control);
    }
    connect(txtWGName, &QLineEdit::returnPressed, imgSaveGW, &TouchButton::click);
    connect(imgFarbe, &TouchButton::clicked, this, [this] {
        if (const std::optional<QColor> colour = ChooseColorDialog(this, shownColour))
            showColour(*colour);
    });
    return row;
}

QLayout* CategoryPanel::arrangeGroupKeys()
{
    auto* row = new QHBoxLayout;
    auto* keys = new QButtonGroup(this);
    for (TouchButton* key : {cmbCatMode1, cmbCatMode2}) {
        key->setCheckable(true);
        keys->addButton(key);
        row->addWidget(key, 1);
    }
    cmbCatMode1->setChecked(true);
    connect(keys, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            emit groupChosen();
    });
    return row;
}

PrinterGroup CategoryPanel::group() const
{
    return cmbCatMode2->isChecked() ? PrinterGroup::Counter : PrinterGroup::Kitchen;
}

void CategoryPanel::showSlots(std::vector<Category> categories, Id highlighted)
{
    slotModel->setRows(std::move(categories));
    highlight(highlighted);
}

void CategoryPanel::highlight(Id id)
{
    const std::vector<Category>& rows = slotModel->rows();
    TvwBestell->setSelectedRow(int(std::ranges::find(rows, id, &Category::id) - rows.begin()));
}

void CategoryPanel::showHeader(const Category& category)
{
    showStored(txtWGName, category.isFree() ? QString() : category.name, nameLength);
    showColour(category.color ? colourFromNumber(*category.color) : plainColour);
}

void CategoryPanel::focusName()
{
    txtWGName->setFocus();
}

std::optional<QString> CategoryPanel::requireName()
{
    if (!txtWGName->text().trimmed().isEmpty())
        return txtWGName->text();
    markMissing(txtWGName, "Geben Sie den Namen der Warengruppe ein.");
    return std::nullopt;
}

StoredColor CategoryPanel::color() const
{
    return int(colourNumber(shownColour));
}

std::optional<Category> CategoryPanel::slotAt(const QPoint& position) const
{
    const QWidget* area = TvwBestell->viewport();
    const QPoint point = area->mapFromGlobal(position);
    const int row = area->rect().contains(point) ? TvwBestell->rowAt(point.y()) : -1;
    return row < 0 ? std::nullopt : std::optional(slotModel->rows()[row]);
}

void CategoryPanel::showDropTarget(Id id)
{
    if (std::exchange(dropTarget, id) != id)
        TvwBestell->viewport()->update();
}

void CategoryPanel::showColour(const QColor& colour)
{
    shownColour = colour;
    clearMark(txtWGName);
    setColours(txtWGName, colour, colours::black);
    setColours(lblFarbe, colour);
}

} // namespace morvel
