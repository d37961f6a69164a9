#include "widgets/look/appearance.h"

#include "core/setting_keys.h"
#include "core/settings.h"
#include "widgets/look/flat_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace morvel {
namespace {

constexpr int ordinaryFontSize = 11;

int fontSize(const Settings& settings, const SettingKey& key, int fallback)
{
    const int size = settings.number(key);
    return size > 0 ? size : fallback;
}

} // namespace

QPalette Appearance::palette() const
{
    const QColor key = dark ? blend(lngBackColor2, colours::white, 0.13) : QColor(0xfa, 0xfa, 0xfa);
    const QColor base = dark ? lngBackColor : colours::white;
    const QColor faded = fadedText(lngForeColor, lngBackColor2, 0.55);
    const QColor accent = dark ? QColor(0x55, 0x7b, 0xc0) : colours::accent;

    QPalette palette(key, lngBackColor2);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, lngForeColor);
        palette.setColor(QPalette::Disabled, role, faded);
    }
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Base, blend(base, lngBackColor2, 0.6));
    palette.setColor(QPalette::AlternateBase, blend(base, lngForeColor, 0.04));
    palette.setColor(QPalette::Mid, blend(lngBackColor2, lngForeColor, 0.2));
    palette.setColor(QPalette::Light, dark ? blend(lngBackColor2, colours::white, 0.04) : QColor(0xf1, 0xf2, 0xf4));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, colours::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::PlaceholderText, fadedText(lngForeColor, base, 0.45));
    return palette;
}

Appearance appearanceOf(const Settings& settings)
{
    Appearance look;
    if (settings.number(setting::Farbschema, 1) == 0) {
        look.dark = true;
        look.lngBackColor = colours::charcoal;
        look.lngBackColor2 = colours::darkGrey;
        look.listBackColor = colours::darkGrey;
        look.lngForeColor = colours::white;
    }
    bool isNumber = false;
    const qint64 background = settings.GetINIValue(setting::Background).toLongLong(&isNumber);
    look.varBackground = isNumber ? colourFromNumber(background) : look.lngBackColor;
    // The dark scheme is dark behind the views too, whatever light colour a background was once given.
    if (look.dark && contrastOf(look.varBackground, colours::white) < textContrast)
        look.varBackground = look.lngBackColor;
    look.intKassenBtnFont = fontSize(settings, setting::KassenBtnFont, look.intKassenBtnFont);
    look.intKassenTextFont = fontSize(settings, setting::KassenTextFont, look.intKassenTextFont);
    look.intKassenFormFont = fontSize(settings, setting::KassenFormFont, look.intKassenFormFont);
    return look;
}

void installStyle()
{
    if (dynamic_cast<FlatStyle*>(QApplication::style()))
        return;
    // Font sizes are stored in points and geometry in twips; both assume 96 dots per inch.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication::setStyle(new FlatStyle);
    QApplication::setFont(QFont("Liberation Sans", ordinaryFontSize));

    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto* translator = new QTranslator(qApp);
    if (translator->load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    applyAppearance({});
}

void applyAppearance(const Appearance& appearance)
{
    QApplication::setPalette(appearance.palette());
}

} // namespace morvel
