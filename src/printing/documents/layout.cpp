#include "printing/documents/layout.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "printing/printer_commands.h"
#include "printing/printer_text.h"

namespace morvel {

namespace {

struct BlockKeys {
    SettingKey file, position, font;
};

struct LayoutKeys {
    BlockKeys header, footer;
    SettingKey bodyFont, width;
};

constexpr LayoutKeys customerKeys{{setting::BonHeaderFile, setting::BonHeaderPosition, setting::BonHeaderFont},
                                  {setting::BonFooterFile, setting::BonFooterPosition, setting::BonFooterFont},
                                  setting::BonInhaltFont,
                                  setting::BonWidth};

constexpr LayoutKeys hospitalityKeys{
    {setting::BBelegHeaderFile, setting::BBelegHeaderPosition, setting::BBelegHeaderFont},
    {setting::BBelegFooterFile, setting::BBelegFooterPosition, setting::BBelegFooterFont},
    setting::BBelegInhaltFont,
    setting::BBelegWidth};

/// The settings count left, right, centre; the printer counts left, centre, right.
std::optional<Alignment> alignmentOf(const QString& stored)
{
    if (stored == u"0")
        return Alignment::Left;
    if (stored == u"1")
        return Alignment::Right;
    if (stored == u"2")
        return Alignment::Centre;
    return std::nullopt;
}

std::optional<PrintMode> printModeOf(const QString& stored)
{
    const std::optional<char> byte = parseByte(stored);
    return byte ? std::optional(static_cast<PrintMode>(*byte)) : std::nullopt;
}

TextBlock loadBlock(const Services& services, const BlockKeys& keys, const QString& file)
{
    return {ReadTextFile(services.folder, file), alignmentOf(services.settings.GetINIValue(keys.position)),
            printModeOf(services.settings.GetINIValue(keys.font))};
}

} // namespace

Layout loadLayout(const Services& services, ReceiptLayout layout)
{
    const Settings& settings = services.settings;
    const LayoutKeys& keys = layout == ReceiptLayout::Hospitality ? hospitalityKeys : customerKeys;
    return {loadBlock(services, keys.header, settings.GetINIValue(keys.header.file)),
            loadBlock(services, keys.footer, settings.GetINIValue(keys.footer.file)),
            printModeOf(settings.GetINIValue(keys.bodyFont)), settings.number(keys.width)};
}

TextBlock loadCompanyHeader(const Services& services)
{
    return loadBlock(services, customerKeys.header, "data/allbeleg_header.ini");
}

} // namespace morvel
