#include "printing/document_builder.h"

#include "core/files.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <algorithm>

namespace morvel {

namespace {

constexpr QByteArrayView setPrintMode("\x1b!");
constexpr QByteArrayView setAlignment("\x1b\x61");
constexpr QByteArrayView feedLines("\x1b\x64");
constexpr QByteArrayView printLogo("\x1cp");
constexpr QByteArrayView setBarHeight("\x1dh");
constexpr QByteArrayView setDigitFont("\x1d\x66");
constexpr QByteArrayView setModuleWidth("\x1dw");
constexpr QByteArrayView setDigitPosition("\x1dH");
constexpr QByteArrayView printBarcode("\x1dk");

template <class Parameter>
QByteArray oneByte(Parameter value)
{
    return QByteArray(1, static_cast<char>(value));
}

} // namespace

QByteArray GetTrainingBanner(const QByteArray& linefeed, const SpecialCharacters& special)
{
    const QByteArray mode = setPrintMode.toByteArray();
    return mode + oneByte(PrintMode::DoubleWidth) + toAnsi(ReplaceSonderzeichen("***** TRAINING *****", special)) +
           linefeed + mode + oneByte(PrintMode::Normal);
}

DocumentBuilder::DocumentBuilder(const Services& services, PrinterRoleSettings printer)
    : source(services),
      role(std::move(printer)), special{setting(setting::Sondernzeichen), setting(setting::SZCharcode)},
      replacements(replacementsOf(special))
{
}

QString DocumentBuilder::setting(const SettingKey& key) const
{
    return source.settings.GetINIValue(key);
}

bool DocumentBuilder::isOn(const SettingKey& key) const
{
    return source.settings.isOn(key);
}

QString DocumentBuilder::wording(Text key) const
{
    return source.texts.GetLangText(key);
}

QString DocumentBuilder::currency() const
{
    return setting(setting::smCurrency);
}

DocumentBuilder& DocumentBuilder::start()
{
    return append(role.Initializes).append(selectPrinter);
}

DocumentBuilder& DocumentBuilder::logo(Logo stored)
{
    return stored.number == 0 ? *this : command(printLogo, oneByte(stored.number) + oneByte(stored.mode));
}

DocumentBuilder& DocumentBuilder::feed(char lines)
{
    return command(feedLines, oneByte(lines));
}

DocumentBuilder& DocumentBuilder::cut()
{
    return append(role.Cutter);
}

DocumentBuilder& DocumentBuilder::kickDrawer()
{
    return append(role.CashDraw);
}

DocumentBuilder& DocumentBuilder::align(std::optional<Alignment> alignment)
{
    return alignment ? command(setAlignment, oneByte(*alignment)) : *this;
}

DocumentBuilder& DocumentBuilder::mode(std::optional<PrintMode> printMode)
{
    return printMode ? command(setPrintMode, oneByte(*printMode)) : *this;
}

DocumentBuilder& DocumentBuilder::bodyFont()
{
    return command(setPrintMode, role.Font);
}

DocumentBuilder& DocumentBuilder::titleFont()
{
    return command(setPrintMode, role.TitleFont);
}

DocumentBuilder& DocumentBuilder::text(const QString& data)
{
    return fileText(withoutCommands(data));
}

DocumentBuilder& DocumentBuilder::fileText(const QString& trusted)
{
    return append(toAnsi(ReplaceSonderzeichen(trusted, replacements)));
}

DocumentBuilder& DocumentBuilder::endLine()
{
    return append(role.Linefeed);
}

DocumentBuilder& DocumentBuilder::bareLineFeed()
{
    return append("\n");
}

DocumentBuilder& DocumentBuilder::rule(char character, std::optional<int> width)
{
    return append(QByteArray(std::max(width.value_or(SeparatorWidth(role.Paper)), 0), character)).endLine();
}

DocumentBuilder& DocumentBuilder::trainingBanner()
{
    return source.session.blnTrainingMode ? append(GetTrainingBanner(role.Linefeed, special)) : *this;
}

DocumentBuilder& DocumentBuilder::ean13(QString code)
{
    constexpr int barHeightInDots = 120, fontA = 0, moduleWidthInDots = 3, belowBars = 2, ean13EndedByNul = 2;
    code.removeIf([](QChar character) { return character < u' '; });
    return align(Alignment::Centre)
        .command(setBarHeight, oneByte(barHeightInDots))
        .command(setDigitFont, oneByte(fontA))
        .command(setModuleWidth, oneByte(moduleWidthInDots))
        .command(setDigitPosition, oneByte(belowBars))
        .command(printBarcode, oneByte(ean13EndedByNul) + toAnsi(code) + '\0');
}

DocumentBuilder& DocumentBuilder::append(QByteArrayView bytes)
{
    content.append(bytes);
    return *this;
}

DocumentBuilder& DocumentBuilder::command(QByteArrayView name, QByteArrayView parameters)
{
    // Without its parameter a command would swallow the next character, be it a digit of an amount.
    return parameters.isEmpty() ? *this : append(name).append(parameters);
}

} // namespace morvel
