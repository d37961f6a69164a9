#include "printing/devices.h"

#include "core/failure.h"
#include "core/logging.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "printing/devices/ports.h"
#include "printing/devices/spooler.h"
#include "printing/document_builder.h"
#include "printing/printer_commands.h"

#include <optional>
#include <vector>

namespace morvel {

namespace {

constexpr std::chrono::seconds pauseBeforeCopy{1};

/// What [DRUCKER] CashDrawComp holds in place of a port when the drawer hangs on a printer.
constexpr QStringView noPortOfItsOwn = u"1";

struct RouteKeys {
    SettingKey original;
    std::vector<SettingKey> copies;
};

RouteKeys keysOf(Route route)
{
    switch (route) {
    case Route::Kitchen: return {setting::KuechenPrint, {setting::CopyKuechenPrint, setting::CopyKuechenPrint2}};
    case Route::Counter: return {setting::ThekePrint, {setting::CopyThekePrint}};
    case Route::Report: return {setting::BerichtPrint, {}};
    case Route::Receipt: break;
    }
    return {setting::RechnungPrint, {setting::CopyRechnungPrint}};
}

PrinterRoleSettings printerOf(const Settings& settings, const SettingKey& documentKey, RoleRange roles)
{
    return LoadPrinterRoleSettings(settings, static_cast<PrinterRole>(settings.number(documentKey)), roles);
}

/// Nothing when what the document shows cannot be read. The booking before it stands, so the caller must go on.
std::optional<QByteArray> render(const Services& services, const PrinterRoleSettings& printer,
                                 const PrintRequest& request)
{
    try {
        DocumentBuilder document(services, printer);
        request.write(document);
        return document.bytes();
    } catch (const Failure& failure) {
        qCWarning(printLog).noquote() << "a document for" << printer.printerName
                                      << "cannot be made:" << failure.message();
        return std::nullopt;
    }
}

} // namespace

Devices::Devices(const Services& services, Spooler& spooler, Ports& ports)
    : services(services), spooler(spooler), ports(ports), customerDisplay(services, ports)
{
}

Devices::~Devices()
{
    for (const WaitingCopy& copy : waitingCopies)
        spooler.submit(copy.printer, copy.job);
}

PrintResult Devices::print(const PrintRequest& request)
{
    const PrintResult result = printOriginal(request);
    if (request.copies == Copies::AsConfigured || (request.copies == Copies::UnlessRefused && !result.refused()))
        queueCopies(request);
    return result;
}

PrintResult Devices::WriteRawPrintJob(const QString& printer, const QByteArray& job)
{
    if (printer.trimmed().isEmpty())
        return {};
    if (spooler.submit(printer, job))
        return {PrintResult::Status::Taken, printer};
    qCWarning(printLog).noquote() << "the spooler refused a job for" << printer;
    return {PrintResult::Status::Refused, printer};
}

void Devices::OpenCashDrawer()
{
    const PrinterRoleSettings printer = printerOf(services.settings, setting::RechnungPrint, RoleRange::MainRoles);
    if (printer.drawer == DrawerWiring::OwnPort)
        OpenCashDrawerPort();
    else if (printer.drawer == DrawerWiring::ThroughPrinter)
        WriteRawPrintJob(printer.printerName, DocumentBuilder(services, printer).start().kickDrawer().bytes());
}

bool Devices::OpenCashDrawerPort(const QString& otherPort)
{
    const QString port =
        (otherPort.trimmed().isEmpty() ? services.settings.GetINIValue(setting::CashDrawComp) : otherPort).trimmed();
    if (port.isEmpty() || port == noPortOfItsOwn)
        return false;

    QByteArray pulse;
    WriteCtrlSeqToPort(pulse, services.settings.GetINIValue(setting::Initializes));
    pulse.append(selectPrinter);
    WriteCtrlSeqToPort(pulse, services.settings.GetINIValue(setting::CashDraw));
    return ports.write(port, pulse);
}

QStringList Devices::printers()
{
    return spooler.printers();
}

QString Devices::defaultPrinter()
{
    return spooler.defaultPrinter();
}

QStringList Devices::availablePorts()
{
    return ports.available();
}

PrintResult Devices::printOriginal(const PrintRequest& request)
{
    const PrinterRoleSettings printer = printerOf(services.settings, keysOf(request.route).original, request.roles);
    if (printer.printerName.isEmpty())
        return {};
    std::optional<QByteArray> job = render(services, printer, request);
    if (!job)
        return {PrintResult::Status::Refused, printer.printerName};

    if (request.drawer == Drawer::Opens && printer.drawer == DrawerWiring::ThroughPrinter)
        job->append(printer.CashDraw);
    if (request.drawer == Drawer::Opens && printer.drawer == DrawerWiring::OwnPort)
        OpenCashDrawerPort();
    return WriteRawPrintJob(printer.printerName, *job);
}

void Devices::queueCopies(const PrintRequest& request)
{
    const bool isTimerRunning = !waitingCopies.empty();
    for (const SettingKey& copyKey : keysOf(request.route).copies) {
        const PrinterRoleSettings printer = printerOf(services.settings, copyKey, request.roles);
        if (printer.printerName.isEmpty())
            continue;
        // Built now: a second later the order is closed and another operator may be logged in.
        if (const std::optional<QByteArray> job = render(services, printer, request))
            waitingCopies.push_back({printer.printerName, *job});
    }
    if (!isTimerRunning)
        awaitNextCopy();
}

void Devices::awaitNextCopy()
{
    if (!waitingCopies.empty())
        services.clock.after(pauseBeforeCopy, &timerOwner, [this] { sendNextCopy(); });
}

void Devices::sendNextCopy()
{
    spooler.submit(waitingCopies.front().printer, waitingCopies.front().job);
    waitingCopies.pop_front();
    awaitNextCopy();
}

} // namespace morvel
