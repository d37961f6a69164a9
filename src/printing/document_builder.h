#pragma once

#include "printing/printer_roles.h"
#include "printing/printer_text.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace morvel {

struct Services;
struct SettingKey;
enum class Text;

/// With the values of the printer's alignment command.
enum class Alignment : char { Left = 0, Centre = 1, Right = 2 };

/// The values of the printer's print-mode command that documents use by themselves; a setting may hold any other.
enum class PrintMode : char { Normal = 0, Small = 1, Bold = 8, SmallBold = 9, DoubleWidth = 32 };

/// ESC = 1: what follows is for the printer, not for a display on the same line.
inline constexpr QByteArrayView selectPrinter("\x1b=\x01");

/// The training mark in double width, as a line of its own.
QByteArray GetTrainingBanner(const QByteArray& linefeed, const SpecialCharacters& special);

/// Collects the ESC/POS bytes of one document for one printer. Texts are padded and cut before they come here.
class DocumentBuilder {
public:
    DocumentBuilder(const Services& services, PrinterRoleSettings printer);

    const Services& services() const { return source; }
    const PrinterRoleSettings& printer() const { return role; }
    const QByteArray& bytes() const { return content; }

    /// What documents ask the settings and the language for.
    QString setting(const SettingKey& key) const;
    bool isOn(const SettingKey& key) const;
    QString wording(Text key) const;
    QString currency() const;

    /// Initialises and selects the printer.
    DocumentBuilder& start();
    DocumentBuilder& logo(Logo stored);
    DocumentBuilder& feed(char lines = 1);
    DocumentBuilder& cut();
    DocumentBuilder& kickDrawer();

    /// Without a value these two send no command.
    DocumentBuilder& align(std::optional<Alignment> alignment);
    DocumentBuilder& mode(std::optional<PrintMode> printMode);

    DocumentBuilder& left() { return align(Alignment::Left); }
    DocumentBuilder& normal() { return mode(PrintMode::Normal); }
    DocumentBuilder& bodyFont();
    DocumentBuilder& titleFont();

    /// Any text that was typed, imported or stored: it cannot carry a command into the stream.
    DocumentBuilder& text(const QString& data);

    /// The text of a header, footer or template file, in which an installation may have put commands.
    DocumentBuilder& fileText(const QString& trusted);

    /// The printer's own line end.
    DocumentBuilder& endLine();

    /// The single byte 10, whatever the printer's line end is.
    DocumentBuilder& bareLineFeed();

    DocumentBuilder& line(const QString& data) { return text(data).endLine(); }

    /// A separator line, as wide as the paper unless a width is given.
    DocumentBuilder& rule(char character = '-', std::optional<int> width = std::nullopt);

    /// Only while a training operator is logged in.
    DocumentBuilder& trainingBanner();

    /// Centred, with its digits below the bars.
    DocumentBuilder& ean13(QString code);

private:
    DocumentBuilder& append(QByteArrayView bytes);
    DocumentBuilder& command(QByteArrayView name, QByteArrayView parameters);

    const Services& source;
    PrinterRoleSettings role;
    SpecialCharacters special;
    CharacterReplacements replacements; ///< of `special`
    QByteArray content;
};

} // namespace morvel
