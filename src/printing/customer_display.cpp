#include "printing/customer_display.h"

#include "core/amounts.h"
#include "core/files.h"
#include "core/money_text.h"
#include "core/plain_text.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "printing/devices/ports.h"
#include "printing/printer_commands.h"
#include "printing/printer_text.h"

namespace morvel {

namespace {

namespace lcd = setting::lcd;

constexpr const char* selectDisplay = "\x1b=\x02";
constexpr const char* formFeed = "\f";
constexpr const char* lineEnd = "\r\n";
constexpr int articleNameWidth = 20;
constexpr int priceLineWidth = 19;

/// A configured command with its line end; nothing when it is blank or invalid.
QByteArray step(const Settings& settings, const SettingKey& key)
{
    const QString stored = settings.GetINIValue(key);
    const std::optional<QByteArray> command = parseCtrlSeq(DecodeCharCodes(stored));
    return command && !stored.trimmed().isEmpty() ? *command + lineEnd : QByteArray();
}

QByteArray opening(const Settings& settings)
{
    return step(settings, lcd::Initializes1) + selectDisplay + step(settings, lcd::Initializes2) +
           step(settings, lcd::DisplayClear) + formFeed;
}

QByteArray nextLine(const Settings& settings)
{
    return step(settings, lcd::Linefeed) + step(settings, lcd::CarriageReturn);
}

} // namespace

CustomerDisplay::CustomerDisplay(const Services& services, Ports& ports) : services(services), ports(ports) {}

bool CustomerDisplay::isPresent() const
{
    return !services.session.strDisplayPort.trimmed().isEmpty();
}

int CustomerDisplay::intDisplayLen() const
{
    return services.settings.number(lcd::Linevolume, priceLineWidth);
}

void CustomerDisplay::showGreeting()
{
    ShowCustomerDisplayText(services.settings.GetINIValue(setting::CDisplayTextBefore));
}

void CustomerDisplay::showFarewell()
{
    ShowCustomerDisplayText(services.settings.GetINIValue(setting::CDisplayTextAfter));
}

void CustomerDisplay::ShowCustomerDisplayText(const QString& text, const QString& port)
{
    show(encoded(text) + nextLine(services.settings), port);
}

void CustomerDisplay::ShowCustomerDisplay2Lines(const QString& first, const QString& second)
{
    show(encoded(first) + nextLine(services.settings) + encoded(second) + step(services.settings, lcd::CarriageReturn));
}

void CustomerDisplay::ShowCustomerDisplayArtikel(const QString& name, double amount)
{
    const QString price = moneyText(services.settings, amount);
    const QString priceLine = price.size() <= priceLineWidth ? price.rightJustified(priceLineWidth) : QString();
    const QByteArray carriageReturn = step(services.settings, lcd::CarriageReturn);
    show(encoded(oneLine(withoutCommands(name)).left(articleNameWidth)) + lineEnd + carriageReturn + toAnsi(priceLine) +
         carriageReturn);
}

QByteArray CustomerDisplay::encoded(const QString& text) const
{
    const Settings& settings = services.settings;
    const SpecialCharacters special{settings.GetINIValue(lcd::Sondernzeichen), settings.GetINIValue(lcd::SZCharcode)};
    return toAnsi(ReplaceSonderzeichen(withoutCommands(text), special));
}

void CustomerDisplay::show(const QByteArray& content, const QString& otherPort)
{
    const QString port = otherPort.isEmpty() ? services.settings.GetINIValue(setting::CustomerDisplayPort) : otherPort;
    if (!port.trimmed().isEmpty())
        ports.write(port, opening(services.settings) + content);
}

} // namespace morvel
