#include "core/failure.h"
#include "core/setting_keys.h"
#include "printing/documents/receipt.h"
#include "printing/documents/slips.h"
#include "printing/printer_commands.h"
#include "support/printing/printing_rig.h"

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = PrintResult::Status;

class Printers : public RigTest<PrintingRig> {
protected:
    PrintResult printReceipt() { return PrintBon(devices, {}, Drawer::Opens, Copies::AsConfigured); }

    const QByteArray pulse = QByteArray::fromHex("1b401b3d011b70003c78");
};

TEST_F(Printers, ReceiptsTakeTheFirstThreeRolesAndSlipsAllFive)
{
    const struct {
        const char* role;
        const char* receiptPrinter;
        const char* slipPrinter;
    } cases[] = {{"1", "Bon", "Bon"},  {"2", "Küche", "Küche"}, {"3", "Theke", "Theke"},
                 {"4", "", "Küche 2"}, {"5", "", "Küche 3"},    {"0", "", ""},
                 {"6", "", ""},        {"-1", "", ""},          {"x", "", ""}};
    for (const auto& [role, receiptPrinter, slipPrinter] : cases) {
        settings.SetINIValues({{setting::RechnungPrint, role}, {setting::KuechenPrint, role}});
        EXPECT_EQ(printReceipt().printer, receiptPrinter) << role;
        EXPECT_EQ(PrintBestellBon(devices, {}).printer, slipPrinter) << role;
    }

    settings.SetINIValues({{setting::KuechenPrint, "4"}, {setting::KPCutter2, "(27)(105)"}});
    PrintBestellBon(devices, {});
    EXPECT_TRUE(spooler.last().bytes.endsWith("\x1bi"));
}

TEST_F(Printers, ResultTellsARefusalFromAMissingPrinter)
{
    EXPECT_EQ(printReceipt().status, Status::Taken);

    spooler.refuse("Küche");
    const PrintResult refused = PrintBestellBon(devices, {});
    EXPECT_EQ(refused.status, Status::Refused);
    EXPECT_EQ(refused.printer, "Küche");

    settings.SetINIValue(setting::KuechenPrinter, "  ");
    EXPECT_EQ(PrintBestellBon(devices, {}).status, Status::NoPrinter);

    db.observe([](const QString&, const Values&) { throw DatabaseFailure("weg"); });
    EXPECT_EQ(printReceipt().status, Status::Refused) << "the caller has booked and must go on";
    EXPECT_THAT(spooler.devices(), ElementsAre("Bon"));
}

TEST_F(Printers, CopiesFollowASecondApartAndShowWhatTheOriginalShowed)
{
    settings.SetINIValues(
        {{setting::CopyKuechenPrint, "4"}, {setting::CopyKuechenPrint2, "5"}, {setting::CopyThekePrint, "1"}});
    PrintBestellBon(devices, {.group = PrinterGroup::Kitchen});
    PrintBestellBon(devices, {.group = PrinterGroup::Counter});
    PrintStornoBestellung(devices, {});
    const QByteArray original = spooler.take().front().bytes;
    actAs(1);

    for (const char* printer : {"Küche 2", "Küche 3", "Bon"}) {
        clock.advance(999ms);
        EXPECT_THAT(spooler.devices(), IsEmpty());
        clock.advance(1ms);
        ASSERT_THAT(spooler.devices(), ElementsAre(printer));
        EXPECT_EQ(spooler.take().front().bytes, original);
    }
    clock.advance(10s);
    EXPECT_THAT(spooler.devices(), IsEmpty());
}

TEST_F(Printers, OnlyARefusedOrderSlipHoldsItsCopiesBack)
{
    settings.SetINIValues({{setting::CopyKuechenPrint, "4"}, {setting::CopyRechnungPrint, "3"}});
    spooler.refuse("Küche");
    spooler.refuse("Bon");
    PrintBestellBon(devices, {});
    clock.advance(1s);
    EXPECT_THAT(spooler.devices(), IsEmpty()) << "the order stays unsent and would be cooked twice";

    printReceipt();
    clock.advance(1s);
    PrintTalon(devices, {});
    clock.advance(1s);
    settings.SetINIValue(setting::KuechenPrint, "0");
    PrintBestellBon(devices, {});
    clock.advance(1s);
    EXPECT_THAT(spooler.devices(), ElementsAre("Theke", "Küche 2", "Küche 2"));
}

TEST_F(Printers, WaitingCopyIsSentOnceWhenTheProgramEndsAndOpensNoDrawer)
{
    settings.SetINIValue(setting::CopyRechnungPrint, "1");
    {
        Devices ending(services, spooler, ports);
        PrintBon(ending, {}, Drawer::Opens, Copies::AsConfigured);
    }
    clock.advance(10s);

    ASSERT_THAT(spooler.devices(), ElementsAre("Bon", "Bon"));
    EXPECT_TRUE(spooler.jobs[0].opensDrawer());
    EXPECT_FALSE(spooler.jobs[1].opensDrawer());
}

TEST_F(Printers, DrawerFollowsTheWiringOfTheReceiptsRole)
{
    const struct {
        const char* role;
        SettingKey wired;
        bool opens;
    } cases[] = {{"1", setting::CashDrawPort, true},   {"2", setting::CashDrawPort3, true},
                 {"3", setting::CashDrawPort2, true},  {"2", setting::CashDrawPort2, false},
                 {"3", setting::CashDrawPort3, false}, {"4", setting::CashDrawPort4, false}};
    settings.SetINIValue(setting::CashDrawPort, "");
    for (const auto& [role, wired, opens] : cases) {
        settings.SetINIValues({{setting::RechnungPrint, role}, {wired, "1"}});
        devices.OpenCashDrawer();
        EXPECT_EQ(spooler.last().bytes, opens ? pulse : QByteArray()) << role << wired.key;
        printReceipt();
        EXPECT_EQ(spooler.last().opensDrawer(), opens) << role << wired.key;
        settings.SetINIValue(wired, "");
        spooler.take();
    }
    EXPECT_THAT(ports.devices(), IsEmpty());
}

TEST_F(Printers, DrawerOnItsOwnPortGetsThePulseThere)
{
    settings.SetINIValue(setting::CashDrawPort, "2");
    devices.OpenCashDrawer();
    EXPECT_THAT(ports.devices(), IsEmpty()) << "the value 1 is no port";

    settings.SetINIValues({{setting::CashDrawComp, "COM2:"}, {setting::Initializes, "(27)(x)(64)y"}});
    devices.OpenCashDrawer();
    printReceipt();

    EXPECT_THAT(ports.devices(), ElementsAre("COM2:", "COM2:"));
    EXPECT_EQ(ports.last().bytes, pulse);
    EXPECT_THAT(spooler.devices(), ElementsAre("Bon"));
    EXPECT_FALSE(spooler.last().opensDrawer());
}

using Display = RigTest<PrintingRig>;

TEST_F(Display, NeedsAPortAndFramesTheTextWithItsCommands)
{
    devices.display().showGreeting();
    EXPECT_THAT(ports.devices(), IsEmpty());

    devices.display().ShowCustomerDisplayText("Hal\x1blo", "COM3");
    EXPECT_THAT(ports.devices(), ElementsAre("COM3"));
    EXPECT_EQ(ports.last().bytes, "\r\n\x1b=\x02\r\n\r\n\fHallo\r\n\r\n");
}

TEST_F(Display, ShowsTwoLinesAndArticlesWithItsOwnCommandsAndCharacters)
{
    installDisplay(services);
    settings.SetINIValues({{setting::lcd::Initializes1, EncodeCharCodes("(27)(64)")},
                           {setting::lcd::Initializes2, " "},
                           {setting::lcd::DisplayClear, EncodeCharCodes("(999)")},
                           {setting::lcd::Linefeed, EncodeCharCodes("(76)")},
                           {setting::lcd::CarriageReturn, EncodeCharCodes("(67)")},
                           {setting::lcd::Sondernzeichen, "ä"},
                           {setting::lcd::SZCharcode, "123"}});
    const QByteArray opening = "\x1b@\r\n\x1b=\x02\f";

    devices.display().ShowCustomerDisplay2Lines("Käse", "2,50");
    EXPECT_EQ(ports.last().bytes, opening + "K{seL\r\nC\r\n2,50C\r\n");
    devices.display().ShowCustomerDisplayArtikel("Käsespätzle mit Zwiebeln", 2.5);
    EXPECT_EQ(ports.last().bytes, opening + "K{sesp{tzle mit Zwie\r\nC\r\n           2,50 EURC\r\n");
    devices.display().ShowCustomerDisplayArtikel("Haus", 1e10);
    EXPECT_EQ(ports.last().bytes, opening + "Haus\r\nC\r\nC\r\n");
}

} // namespace
} // namespace morvel
