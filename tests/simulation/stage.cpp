#include "simulation/stage.h"

#include "core/setting_keys.h"
#include "widgets/controls.h"

namespace morvel::simulation {
namespace {

using namespace std::chrono_literals;

constexpr int nameColumn = 3;
constexpr int quantityColumn = 4;

} // namespace

Stage::Stage(quint64 seed) : dice(seed), restaurant(withSample()) {}

Database& Stage::withSample()
{
    loadSample();
    return db();
}

void Stage::tapKeypad(const QString& anyKey, const QString& characters)
{
    QWidget* keypad = findControl(window(), anyKey)->parentWidget();
    for (const QChar character : characters)
        clickText(keypad, character);
}

void Stage::tapAndAnswer(const QString& name, const QString& answer)
{
    const auto asked = std::make_shared<bool>(false);
    dialogs.answer(answer, [asked] { *asked = true; });
    tap(name);
    if (!*asked)
        fault(name + " asked nothing; the last message was: " + dialogs.last().prompt);
}

void Stage::tapWithRight(const QString& name)
{
    tap(name);
    const bool prompted = isShown(window(), "pbAdminErr");
    if (waiter != &jonas && prompted != (waiter == &lena))
        fault(QString("%1 %2 %3 for a right").arg(name, prompted ? "asked" : "did not ask", waiter->name));
    if (!dice.note("right: granted by PIN", prompted))
        return;
    tapKeypad("cmdAdmin0", admin.pin);
    tap("cmdAdminAbmelden");
}

bool Stage::confirmVoid()
{
    const bool printed = dice.chance(50);
    choose(window(), "ComboGround", dice.oneOf(entriesOf(window(), "ComboGround").mid(2)));
    tapAndAnswer("cmdConformArtStorno", printed ? "ja" : "nein");
    return printed;
}

void Stage::chooseTable(int table)
{
    if (hasFloorPlan())
        choose(window(), "ComboEbeneSplitt", restaurant.table(table).level);
    choose(window(), "ComboTischSplitt", nameOfTable(table));
}

void Stage::expectShown(const QString& name, const QString& expected)
{
    expectText(name, textOf(window(), name), expected);
}

void Stage::handTo(const Waiter& next)
{
    waiter = &next;
    tap("btnLogoff");
    returnToTables();
}

void Stage::returnToTables()
{
    ledger.forgetEmptyOrders();
    takePrints();
    if (currentScreen() == "frmMain" && !isShown(window(), hasFloorPlan() ? "FrameBtnEbene" : "pbAktTische"))
        tap("btnPic1");
    if (dice.note("restart at the refresh limit", currentScreen() == "frmReloadForm")) {
        tap("cmdOK");
        if (!finished)
            fault("the program did not end for its restart");
        restart();
    }
    if (currentScreen() != "frmMain")
        logIn();
    expectNoComplaint();
}

void Stage::logIn()
{
    if (currentScreen() != "of_mdiMain")
        login(waiter->pin);
    if (currentScreen() == "of_mdiMain")
        chooseMenu("mnuKasse");
    if (isShown(window(), "pbStartgeld"))
        confirmStartMoney();
}

void Stage::confirmStartMoney()
{
    const Cents drawer = ledger.period.drawer();
    expectShown("txtStartSgeld", money(drawer));
    const Cents counted = std::max<Cents>(drawer + dice.between(-500, 500), 0);
    if (!dice.sometimes("cash: correct the start money", 40, counted != drawer))
        return tap("cmdStartgeldcancel");
    tap("cmdStartgeldedit");
    tapKeypad("cmdStartgeld0", typed(counted));
    tap("cmdStartgeldedit");
    ledger.moveCash(counted - drawer);
}

void Stage::open(const Order& order)
{
    const bool counter = order.kind == Order::Kind::Counter;
    if (order.table != 0 && hasFloorPlan()) {
        tapText("FrameBtnEbene", restaurant.table(order.table).level);
        tap(indexedName("btn", order.table));
    } else if (order.table != 0) {
        tap(indexedName("lblSTische", order.table - 1));
    } else if (order.items.empty()) {
        tap(counter ? "cmdOrderTheke" : "cmdOrderAusserHaus");
    } else {
        int place = 0;
        for (auto before = ledger.orders.begin(); &*before != &order; ++before)
            place += before->kind == order.kind && before->holder == order.holder ? 1 : 0;
        tap(counter ? "cmdAllOrderTheke" : "cmdAllOrderAusserHaus");
        tap(indexedName(counter ? "lblThekeBestell" : "lblAusserBestell", place));
    }
}

void Stage::expectListed(const Order& order)
{
    const QStringList names = columnOf(window(), "LvWare", nameColumn);
    const QStringList quantities = columnOf(window(), "LvWare", quantityColumn);
    QStringList listed;
    for (qsizetype row = 0; row < names.size(); ++row) {
        if (!quantities[row].isEmpty() && !names[row].endsWith(u'%')) // not what stands under a line, nor the discount
            listed << quantities[row] + u' ' + names[row];
    }
    QStringList ordered;
    for (const Item& item : order.items)
        ordered << quantityText(item.quantity) + u' ' + item.name;
    listed.sort();
    ordered.sort();
    expectText("the order list", listed.join("; "), ordered.join("; "));
    if (!order.items.empty())
        expectShown("txtTotal", money(order.total()));
}

void Stage::wait(std::chrono::seconds span)
{
    // Only the end is lived through, or the table view would refresh itself all the while.
    clock.set(clock.now().addSecs(span.count()));
    clock.advance(2s);
}

std::vector<CapturedJob> Stage::takePrints()
{
    const std::vector<CapturedJob> jobs = spooler.take();
    for (const CapturedJob& job : jobs) {
        if (!spoolFolder.submit(job.device.section(u':', 1), job.bytes))
            fault("a job for " + job.device + " could not be spooled");
    }
    return jobs;
}

void Stage::expectNoComplaint()
{
    for (const Message& message : dialogs.takeMessages()) {
        const bool complains = message.icon == MessageIcon::Error || message.icon == MessageIcon::Warning;
        if (complains && message.buttons.size() == 1)
            fault("the program complains: " + message.prompt);
    }
    if (testing::Test::HasFailure())
        fault("an unexpected dialog appeared");
}

bool Stage::hasFloorPlan()
{
    return isOn(setting::TischFunktion);
}

QString Stage::nameOfTable(int table)
{
    return hasFloorPlan() ? restaurant.table(table).name : QString("Tisch %1").arg(table);
}

std::vector<int> Stage::freeTables()
{
    std::vector<int> free;
    for (const DiningTable& table : restaurant.tables) {
        if (!ledger.orderAt(table.number))
            free.push_back(table.number);
    }
    return free;
}

} // namespace morvel::simulation
