#pragma once

#include "core/files.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "printing/documents/print_row.h"
#include "support/printing/printing_rig.h"

#include <QRegularExpression>

namespace morvel {

/// Bytes written for the eye: "<!8>" is ESC ! 8, likewise "<a1>" and "<d1>", "<27>" is that byte, and "<->" and "<=>"
/// are rules. "<start>", "<cut>", "<body>", "<title>" and "~", the line end, stand for the commands of DocumentRig.
inline QByteArray stream(QString text)
{
    text.replace("<start>", "<27>@<27>=<1>").replace("<cut>", "<29>VB<0>");
    text.replace("<body>", "<!2>").replace("<title>", "<!16>");
    text.replace("<->", QString(42, u'-') + u'~').replace("<=>", QString(42, u'=') + u'~').replace(u'~', "\r\n");
    for (QRegularExpressionMatch code; (code = QRegularExpression("<([!ad]?)([0-9]+)>").match(text)).hasMatch();) {
        const QString lead = code.captured(1).isEmpty() ? QString() : u'\x1b' + code.captured(1);
        text.replace(code.capturedStart(), code.capturedLength(), lead + QChar(code.captured(2).toInt()));
    }
    return text.toLatin1();
}

/// Every document goes to "Bon", whose line end and fonts differ from the fixed ones, so that a mix-up shows.
class DocumentRig : public PrintingRig {
public:
    explicit DocumentRig(Engine engine = Engine::Sqlite) : PrintingRig(engine)
    {
        settings.SetINIValues({{setting::KuechenPrint, "1"},
                               {setting::ThekePrint, "1"},
                               {setting::BPLinefeed, "(13)(10)"},
                               {setting::BPFont, "(2)"},
                               {setting::BPTitleFont, "(16)"},
                               {setting::BPLogoVorne, "3"},
                               {setting::BPLogoModusVorne, "1"},
                               {setting::BPLogoUnten, "4"},
                               {setting::TSE_ZEITFORMAT, "unixTime"},
                               {setting::TSE_SIG_ALGO, "ecdsa"},
                               {setting::TSE_SERIAL, "c0ffee"},
                               {setting::TSE_PUBLIC_KEY, "KEY="},
                               {setting::KASSENSERIENNUMMER, "K-1"}});
        writeDataFile("bon_header.ini", "  Zur Krähe");
        writeDataFile("bon_footer.ini", "Danke  ");
        writeDataFile("allbeleg_header.ini", " Firma");
        db.update("tbl_personal", {{"Login", "Anna"}, {"UserName", "Anna Berg"}}, "PersonalID = ?", {administratorId});
    }

    void writeDataFile(const QString& name, const QString& text)
    {
        replaceFile(services.folder.path("data/" + name), toAnsi(text));
    }

    /// A signed bill with the number 00042, booked the evening before.
    Id storeBill(const Fields& changes = {})
    {
        const Id bill = db.insert("tbl_bestellungen", {{"Rechnungsnr", "00042"},
                                                       {"Datum", QDateTime({2026, 3, 10}, {20, 15, 5})},
                                                       {"PersonalID", administratorId},
                                                       {"Cashmode", "Überweisung"},
                                                       {"TischText", "Tisch 5"},
                                                       {"Artikel", " "},
                                                       {"BON_START", "2026-03-10T19:00:00"},
                                                       {"BON_ENDE", "2026-03-10T20:15:05"},
                                                       {"TSE_TANR", 7},
                                                       {"TSE_TA_SIGZ", 15},
                                                       {"TSE_TA_SIG", "SIG="}});
        if (!changes.empty())
            db.update("tbl_bestellungen", changes, "ID = ?", {bill});
        return bill;
    }

    static PrintRow item(const QString& name, double quantity, double price, double vatPercent = 19)
    {
        return {"101", name, quantity, price, toCents(quantity * price), vatPercent, 0, 0, PrinterGroup::Kitchen};
    }

    static PrintRow rowOfKind(const QString& kind, const QString& name, double price = 0)
    {
        PrintRow row = item(name, 1, price);
        row.plu = kind;
        return row;
    }

    QByteArray printed() const { return spooler.last().bytes; }

    /// The TSE block of the stored bill, up to the public key.
    static inline const QString tseEntries =
        "<d1><-><a0><!0><!9>TSE-Transaktion    : <!1>7~<!9>TSE-Start          : <!1>2026-03-10T19:00:00~"
        "<!9>TSE-Ende           : <!1>2026-03-10T20:15:05~<!9>TSE-Signaturnr.    : <!1>15~"
        "<!9>TSE-Zeitformat     : <!1>unixTime~<!9>TSE-HashAlgorithmus: <!1>ecdsa~"
        "<!9>TSE-Seriennummer   : ~<!1>c0ffee~<!9>TSE-Signatur       : ~<!1>SIG=~<!9>TSE-PublicKey      : ~<!1>KEY=~";

    static inline const QString topLogo = "<28>p<3><1>";
    static inline const QString header = "<a1><!33>Zur Kr<132>he~<!0>";
    static inline const QString footer = "<d1><a1><!8>Danke~<!0>";
};

} // namespace morvel
