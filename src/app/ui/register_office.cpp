#include "app/ui/register_office.h"

#include "backoffice/ui/start_widgets.h"
#include "closing/revenue/start_figures.h"
#include "core/dates.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/screen_stack.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>

namespace morvel {
namespace {

constexpr QColor restingKey = colours::charcoal;
constexpr QColor chosenKey = colourFromNumber(10053223);
constexpr QColor chosenView = colourFromNumber(16576);
/// The column takes 2560 of the 12000 parts of the width that the keys were designed on.
constexpr double columnShare = 2560.0 / 12000.0;
/// Above this width the texts are larger.
constexpr int designWidth = 800;
constexpr int keyTextSize = 12;
constexpr int startTextSize = 10;
/// The start panel's keys on the smallest screen; they grow by half as much as the screen.
constexpr QSize startKeySize{121, 41};
constexpr int keyGap = 3;

StartChartTexts startPanelTexts()
{
    return {.operatorTitle = "Bediener Statistik",
            .daysTitle = "Tagesumsätze seit  ",
            .daysSeries = {"Gesamt", "Speise", "Getränke"},
            .paidLabel = " bezahlt | offen  "};
}

} // namespace

RegisterOffice::RegisterOffice(const Services& services, const std::vector<OfficeEntry>& entries, QWidget* window)
    : QWidget(window), services(services), picCommandBtn(named<QWidget>("picCommandBtn")), panels(new QStackedWidget),
      pbStart(nullptr), screens(new ScreenStack), screenArea(scrolling(screens)),
      lblStartDate(makeLabel("lblStartDate", "Heute ist der")), lblDateTime(makeLabel("lblDateTime")),
      lblStartText1(makeLabel("lblStartText1", "Im Moment sind folgende Bestellungen noch offen.")),
      MSChart1(new OperatorChart("MSChart1", startPanelTexts().operatorTitle)),
      MSChart2(new DaysChart("MSChart2", startPanelTexts())),
      openOrders(new OpenOrdersView(services, {.scope = OrderScope::EveryOrder,
                                               .paidLabel = startPanelTexts().paidLabel,
                                               .widths = {1800, 1800, 1200, 1350}}))
{
    setObjectName("frmAdminOffice");
    setWindowTitle("Kassen-Office");
    setAttribute(Qt::WA_DeleteOnClose);
    setColours(picCommandBtn, colours::chrome, colours::white);
    screenArea->setObjectName("pbPanels");

    const auto plainKey = [this](const QString& name, const QString& caption, std::function<void()> action) {
        TouchButton* key = addKey(name, caption);
        onTap(key, this, std::move(action));
        return key;
    };

    plainKey("cmdKasse", "Kasse", [this] { leaveFor(&RegisterOffice::registerRequested); });
    plainKey("cmdVerwaltung", "Artikelverwaltung", [this] { leaveFor(&RegisterOffice::officeRequested); });
    const std::optional<Operator> person = loggedInOperator(services);
    for (const OfficeEntry& entry : entries) {
        TouchButton* key = addKey(entry.name, entry.caption);
        const std::optional<Right> right = entry.right.within(std::nullopt);
        key->setEnabled(mayEnter(person, entry, right));
        onTap(key, this, [this, key, entry, right] {
            enter(this->services, this, entry, right, [this, key, entry] { showPanel(key, entry.makeScreen); });
        });
        panelKeys.push_back(key);
    }
    TouchButton* cmdStatistik = plainKey("cmdStatistik", "Statistik", [this] { showStartPanel(); });
    panelKeys.push_back(cmdStatistik);
    plainKey("cmdSettings", "Einstellungen", [this] { leaveFor(&RegisterOffice::officeRequested); });
    plainKey("cmdExit", "beenden", [this] { leaveFor(&RegisterOffice::exitRequested); });

    auto* column = new QVBoxLayout(picCommandBtn);
    column->setContentsMargins(keyGap, keyGap, keyGap, keyGap);
    column->setSpacing(keyGap);
    for (TouchButton* key : keys) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(key, 1);
    }
    TouchButton* cmdTastatur = PopupKeyboard::addTo(this);
    column->addWidget(cmdTastatur);

    pbStart = makeStartPanel();
    panels->addWidget(pbStart);
    panels->addWidget(screenArea);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(keyGap);
    row->addWidget(picCommandBtn);
    row->addWidget(panels, 1);

    mark(cmdStatistik);
    showStartView(startKeys.front());
}

TouchButton* RegisterOffice::addKey(const QString& name, const QString& caption)
{
    auto* key = new TouchButton(name, caption);
    keys.push_back(key);
    return key;
}

QWidget* RegisterOffice::makeStartPanel()
{
    auto* panel = named<QWidget>("pbStart");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 6, 6, 6);

    auto* head = new QHBoxLayout;
    const std::pair<const char*, const char*> views[] = {
        {"cmdStart1", "Bestellungen"}, {"cmdStart3", "Umsätze"}, {"cmdStart2", "Bediener"}};
    for (const auto& [name, caption] : views) {
        auto* key = new TouchButton(name, caption);
        connect(key, &TouchButton::clicked, this, [this, key] { showStartView(key); });
        startKeys.push_back(key);
        head->addWidget(key);
    }
    head->addStretch(1);
    lblDateTime->setAlignment(Qt::AlignRight | Qt::AlignTop);
    head->addWidget(lblStartDate, 0, Qt::AlignTop);
    head->addWidget(lblDateTime, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(lblStartText1);
    for (QWidget* view : std::initializer_list<QWidget*>{openOrders, MSChart1, MSChart2})
        column->addWidget(view, 1);
    return panel;
}

void RegisterOffice::load()
{
    fillDate();
    Sum paid;
    runAction(this, [&] { paid = FillStartFigures(services).gross; });
    // A chart that fails keeps what it showed; the others are still filled.
    runAction(this, [this] { MSChart1->fill(services); });
    runAction(this, [this] { MSChart2->fill(services); });
    runAction(this, [&] { openOrders->fill(paid); });
}

void RegisterOffice::fillDate()
{
    const QDateTime now = services.clock.now();
    const QDate today = now.date();
    lblDateTime->setText(QStringList{formatDate(today), formatTime(now.time()),
                                     QLocale(QLocale::German).dayName(today.dayOfWeek()),
                                     QString::number(weekFromSunday(today)) + ". Woche"}
                             .join("\r\n"));
}

void RegisterOffice::showStartView(TouchButton* key)
{
    const QString view = key->objectName();
    const bool orders = view == "cmdStart1";
    openOrders->setVisible(orders);
    lblStartText1->setVisible(orders);
    MSChart1->setVisible(view == "cmdStart2");
    MSChart2->setVisible(view == "cmdStart3");
    for (TouchButton* other : startKeys)
        other->setFace(other == key ? chosenView : chosenKey);
}

void RegisterOffice::mark(TouchButton* key)
{
    for (TouchButton* other : panelKeys)
        other->setFace(other == key ? chosenKey : restingKey);
}

void RegisterOffice::showStartPanel()
{
    requireOffice(services);
    if (!screens->clear())
        return;
    mark(findChild<TouchButton*>("cmdStatistik"));
    panels->setCurrentWidget(pbStart);
}

void RegisterOffice::showPanel(TouchButton* key, const std::function<OfficeScreen*(QWidget*)>& make)
{
    // Each panel asks the office's right again: it may have been taken away since the office opened.
    requireOffice(services);
    // Made first, so that a panel that may not open leaves the one shown as it is.
    OfficeScreen* screen = make(screens);
    if (!screens->clear())
        return discard(screen);
    mark(key);
    panels->setCurrentWidget(screenArea);
    screens->push(screen);
}

void RegisterOffice::leaveFor(void (RegisterOffice::*request)())
{
    if (!screens->clear())
        return;
    if (request == &RegisterOffice::exitRequested)
        WriteAuswertung(services, "Office beenden");
    emit(this->*request)();
}

void RegisterOffice::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    picCommandBtn->setFixedWidth(qRound(width() * columnShare));
    applyTextSizes();
}

void RegisterOffice::applyTextSizes()
{
    const double growth = 1 + (std::max(1.0, double(width()) / designWidth) - 1) / 2;
    for (TouchButton* key : startKeys)
        key->setFixedSize(startKeySize * growth);
    const int plus = width() > designWidth ? 2 : 0;
    if (plus == intFontPlus)
        return;
    intFontPlus = plus;
    for (TouchButton* key : keys)
        key->setFontSize(keyTextSize + plus);
    for (TouchButton* key : startKeys)
        key->setFontSize(startTextSize + plus);
    for (QLabel* label : {lblStartDate, lblDateTime, lblStartText1})
        setFontSize(label, startTextSize + plus);
}

} // namespace morvel
