#include "register/order_entry/ui/functions/transfer_panel.h"

#include "core/records/network_registers.h"
#include "core/text_keys.h"
#include "register/order_entry/register.h"
#include "register/order_entry/table_map.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr auto nothingChosen = " -- auswählen -- ";
constexpr int boxHeight = 44;
constexpr int hintSmaller = 3; ///< points below the panel's type

RowList<HeldOrder>* makeList(const QString& name, std::vector<ListColumn<HeldOrder>> columns)
{
    columns.insert(columns.begin(), {"Nr.", [](const HeldOrder& order) { return QString::number(order.position); }});
    auto* list = new RowList<HeldOrder>(name, std::move(columns));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->rowModel().setCheckable(true);
    return list;
}

ListColumn<HeldOrder> column(const Language& texts, Text header, QString HeldOrder::*text)
{
    return {texts.GetLangText(header), text, SortMode::Text, 1};
}

void FillKassenCombo(QComboBox* combo, const Settings& settings)
{
    const auto caption = [](const NetworkRegister& peer) -> QString {
        return QString::number(peer.number) + " - " + peer.name;
    };
    fillCombo(combo, comboEntries(networkRegisters(settings), &NetworkRegister::number, caption), nothingChosen);
}

} // namespace

TransferPanel::TransferPanel(Register& reg, QWidget* screen)
    : reg(reg), cmdUETisch(new TouchButton("cmdUETisch", "Tische", "table")),
      cmdUEOrder(new TouchButton("cmdUEOrder", "Bestellungen", "takeaway")),
      lvTischUser(makeList("lvTischUser", {column(reg.texts, Text::TransferTable, &HeldOrder::name)})),
      lvUserOrder(makeList("lvUserOrder", {column(reg.texts, Text::TransferColumnOrder, &HeldOrder::name)})),
      lvUserEbeneOrder(
          makeList("lvUserEbeneOrder", {column(reg.texts, Text::TransferColumnLevel, &HeldOrder::level),
                                        column(reg.texts, Text::TransferColumnLevelTable, &HeldOrder::name)})),
      shownList(lvTischUser), ComboUser(named<QComboBox>("ComboUser")),
      lblCKasse(makeLabel("lblCKasse", "oder Kasse:")), ComboKasse(named<QComboBox>("ComboKasse")),
      Label3(makeLabel("Label3", "Bediener:")), txtAKasseUser(named<QLineEdit>("txtAKasseUser")),
      keyboardKey(makeKeyboardKey(screen, txtAKasseUser)),
      cmdTUebergeben(new TouchButton("cmdTUebergeben", "bestätigen", "check", KeyRole::Confirm))
{
    setObjectName("pbF6");
    setFontSize(this, 12);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(18);
    // Both halves take their share of the width and no more, so that the chooser beside the lists stays whole.
    for (QLayout* half : {makeLists(), makeTargets()}) {
        auto* holder = new QWidget;
        holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        half->setContentsMargins({});
        holder->setLayout(half);
        row->addWidget(holder, 1);
    }

    connect(cmdUETisch, &TouchButton::clicked, this, [this] { showList(lvTischUser); });
    connect(cmdUEOrder, &TouchButton::clicked, this, [this] { showList(lvUserOrder); });
    onTap(cmdTUebergeben, this, [this] { confirm(); });
    const auto exclude = [this](QComboBox* chosen, QComboBox* other) {
        connect(chosen, &QComboBox::activated, this, [this, other](int index) {
            if (index > 0)
                other->setCurrentIndex(0);
            txtAKasseUser->clear();
            updateControls();
        });
    };
    exclude(ComboUser, ComboKasse);
    exclude(ComboKasse, ComboUser);
}

void TransferPanel::changeEvent(QEvent* event)
{
    Card::changeEvent(event);
    if (event->type() == QEvent::FontChange && hint)
        setFontSize(hint, font().pointSize() - hintSmaller);
}

QLayout* TransferPanel::makeLists()
{
    auto* toggles = new QHBoxLayout;
    for (TouchButton* toggle : {cmdUETisch, cmdUEOrder}) {
        toggle->setCheckable(true);
        toggle->setMinimumHeight(boxHeight);
        toggles->addWidget(toggle, 1);
    }
    auto* lists = new QVBoxLayout;
    lists->setSpacing(8);
    lists->addLayout(toggles);
    for (OrderList* list : {lvTischUser, lvUserOrder, lvUserEbeneOrder}) {
        lists->addWidget(list, 1);
        connect(&list->rowModel(), &TableModelBase::checkChanged, this, &TransferPanel::updateControls);
    }
    hint = makeLabel("Label12", "mit Taste \"Strg\"(Ctrl) können Sie mehrere Tische markieren");
    setFontSize(hint, font().pointSize() - hintSmaller);
    hint->setWordWrap(true);
    lists->addWidget(hint);
    return lists;
}

QLayout* TransferPanel::makeTargets()
{
    QLabel* heading = makeHeading("Label4", "übergeben an Bediener (die Kasse):");
    heading->setWordWrap(true);
    auto* controls = new QVBoxLayout;
    controls->setSpacing(8);
    for (QWidget* control : QWidgetList{heading, ComboUser, lblCKasse, ComboKasse, Label3})
        controls->addWidget(control);
    auto* number = new QHBoxLayout;
    number->addWidget(txtAKasseUser, 1);
    number->addWidget(keyboardKey);
    controls->addLayout(number);
    for (QWidget* box : QWidgetList{ComboUser, ComboKasse, txtAKasseUser}) {
        box->setMinimumHeight(boxHeight);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    controls->addStretch(1);
    cmdTUebergeben->setMinimumHeight(60);
    controls->addWidget(cmdTUebergeben);
    return controls;
}

void TransferPanel::rebuild()
{
    const bool floorPlan = usesFloorPlan(reg.settings);
    if (floorPlan) {
        lvUserEbeneOrder->setRows(ListUserEbeneTische(reg));
    } else {
        lvTischUser->setRows(ListUserTische(reg));
        lvUserOrder->setRows(ListUserOrders(reg));
    }
    cmdUETisch->setVisible(!floorPlan);
    cmdUEOrder->setVisible(!floorPlan);
    fillTargets();
    showList(floorPlan ? lvUserEbeneOrder : lvTischUser);
}

void TransferPanel::fillTargets()
{
    targets = transferTargets(reg);
    std::vector<ComboEntry> entries;
    for (const TransferTarget& target : targets)
        entries.push_back({qint64(entries.size() + 1), target.caption});
    fillCombo(ComboUser, entries, nothingChosen);

    FillKassenCombo(ComboKasse, reg.settings);
    const bool mainRegister = reg.session.intKassenStatus == RegisterRole::Main;
    lblCKasse->setVisible(mainRegister);
    ComboKasse->setVisible(mainRegister);
    txtAKasseUser->clear();
    clearMark(txtAKasseUser);
}

void TransferPanel::showList(OrderList* list)
{
    shownList = list;
    for (OrderList* candidate : {lvTischUser, lvUserOrder, lvUserEbeneOrder})
        candidate->setVisible(candidate == list);
    cmdUETisch->setChecked(list == lvTischUser);
    cmdUEOrder->setChecked(list == lvUserOrder);
    // Counter and take-away orders stay at their register.
    ComboKasse->setEnabled(list != lvUserOrder);
    if (list == lvUserOrder)
        ComboKasse->setCurrentIndex(0);
    updateControls();
}

void TransferPanel::updateControls()
{
    const bool otherRegister = currentId(ComboKasse) > 0;
    for (QWidget* control : QWidgetList{Label3, txtAKasseUser, keyboardKey})
        control->setVisible(otherRegister);
    cmdTUebergeben->setEnabled((otherRegister || currentId(ComboUser) > 0) &&
                               !shownList->rowModel().checkedRows().empty());
}

std::optional<TransferTarget> TransferPanel::chosenTarget()
{
    if (const qint64 entry = currentId(ComboUser); entry > 0)
        return targets.at(entry - 1);
    const std::optional<TransferTarget> target = targetAtRegister(reg, currentId(ComboKasse), txtAKasseUser->text());
    if (!target)
        markWrong(txtAKasseUser);
    return target;
}

void TransferPanel::confirm()
{
    const std::optional<TransferTarget> target = chosenTarget();
    if (!target)
        return;
    if (shownList != lvUserOrder || !target->isTerminal()) {
        handOver(reg, shownList->rowModel().checkedRows(), *target);
        emit handedOver();
    }
    rebuild();
}

} // namespace morvel
