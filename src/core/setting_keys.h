#pragma once

#include "core/setting_key.h"

/// The keys of `data/config.ini`, each named as the file spells it. A switch is on at "1".
namespace morvel::setting {

// [GLOBAL]: the installation and its database
inline constexpr SettingKey Language{"GLOBAL", "Language", "german"}; // file name in the folder `language`
inline constexpr SettingKey Version{"GLOBAL", "Version"};             // program version that last wrote the file
inline constexpr SettingKey InstallDatum{"GLOBAL", "InstallDatum"};   // first start, yyyy-mm-ddThh:nn:ss
inline constexpr SettingKey DBConn{"GLOBAL", "DBConn", ""};           // "ODBC", or empty for the file
inline constexpr SettingKey DBPath{"GLOBAL", "DBPath", "data\\db_source.posdb"};
inline constexpr SettingKey DBSource{"GLOBAL", "DBSource", ""}; // ODBC data source
inline constexpr SettingKey DBUser{"GLOBAL", "DBUser", ""};
inline constexpr SettingKey DBPassword{"GLOBAL", "DBPassword", ""}; // enciphered
// The password that "Training" gets when the previous release's data are taken over; enciphered, empty for "3859".
inline constexpr SettingKey TrainingPIN{"GLOBAL", "TrainingPIN", ""};
// The administrator's password hash, so that the database settings can ask for it while the database is away.
inline constexpr SettingKey AdminCheck{"GLOBAL", "AdminCheck", ""};
// This register's wrong passwords in a row, "count;time of the next try", kept here too for a database that is away.
inline constexpr SettingKey WrongPasswords{"GLOBAL", "WrongPasswords", ""};
// When the audit log was found missing; the administrator is told at the next office login.
inline constexpr SettingKey AuditLogMissing{"GLOBAL", "AuditLogMissing", ""};
inline constexpr SettingKey DBIdentity{"GLOBAL", "DBIdentity"};          // the database this installation belongs to
inline constexpr SettingKey DBNetzwerk{"GLOBAL", "DBNetzwerk", "0"};     // 1: shared database, any identity will do
inline constexpr SettingKey KassenID{"GLOBAL", "KassenID", "1"};         // this register's number
inline constexpr SettingKey KassenStatus{"GLOBAL", "KassenStatus", "0"}; // 0 single, 1 main, 2 order terminal
inline constexpr SettingKey NetzNummer{"GLOBAL", "NetzNummer"};          // the network's registers, joined by "|"
inline constexpr SettingKey NetzName{"GLOBAL", "NetzName"};              // their names, in the same order
inline constexpr SettingKey ImportPath{"GLOBAL", "ImportPath"};          // folder of the script for the terminals
inline constexpr SettingKey Currency{"GLOBAL", "Currency", "EURO"};
inline constexpr SettingKey smCurrency{"GLOBAL", "smCurrency", "EUR"}; // shown beside amounts

// [GLOBAL]: numbers and VAT
inline constexpr SettingKey Bonnummer{"GLOBAL", "Bonnummer", "0"};                 // last order slip or talon
inline constexpr SettingKey StartBonNummer{"GLOBAL", "StartBonNummer", "00000"};   // last receipt
inline constexpr SettingKey DefaultKundenNr{"GLOBAL", "DefaultKundenNr", "10001"}; // customer numbers start above it
inline constexpr SettingKey StandardTax{"GLOBAL", "StandardTax"};            // VAT rate printed for delivery lines
inline constexpr SettingKey LastTaxDiverse{"GLOBAL", "LastTaxDiverse"};      // VAT key last chosen for a free item
inline constexpr SettingKey TaxChange{"GLOBAL", "TaxChange", "0"};           // 1: back at 19 % and 7 %
inline constexpr SettingKey UpdateMassage1{"GLOBAL", "UpdateMassage1", "0"}; // 1: the VAT panel stays closed

// [GLOBAL]: vouchers
inline constexpr SettingKey AktivGS{"GLOBAL", "AktivGS", "1"};               // vouchers are in use
inline constexpr SettingKey ViewGutschein{"GLOBAL", "ViewGutschein", "1"};   // voucher key and report rows
inline constexpr SettingKey GSMode{"GLOBAL", "GSMode", "1"};                 // 1 multi-purpose, 2 single-purpose
inline constexpr SettingKey GutscheinTax{"GLOBAL", "GutscheinTax", "0"};     // VAT rate
inline constexpr SettingKey GutscheinTaxID{"GLOBAL", "GutscheinTaxID", "6"}; // VAT key
inline constexpr SettingKey GutscheinZNummer{"GLOBAL", "GutscheinZNummer", "10000"}; // first template number

// [GLOBAL]: logging on and off
inline constexpr SettingKey Operationstatus{"GLOBAL", "Operationstatus", "0"}; // 1: a single operator
inline constexpr SettingKey Operationlogin{"GLOBAL", "Operationlogin", "1"};   // 1: a password is asked
inline constexpr SettingKey LogoffAfterOrder{"GLOBAL", "LogoffAfterOrder", "0"};
inline constexpr SettingKey LogoffAfterVorbon{"GLOBAL", "LogoffAfterVorbon", "0"}; // after an interim bill
inline constexpr SettingKey LogoffAfterBon{"GLOBAL", "LogoffAfterBon", "0"};

// [GLOBAL]: the order screen and the checkout
inline constexpr SettingKey ProgramStart{"GLOBAL", "ProgramStart", "1"}; // 1 tables, 2 counter, 3 take-away
inline constexpr SettingKey StartTisch{"GLOBAL", "StartTisch", "2"};     // opens on 1 food, 2 drinks
inline constexpr SettingKey StartTheke{"GLOBAL", "StartTheke", "2"};
inline constexpr SettingKey StartAus{"GLOBAL", "StartAus", "1"};
inline constexpr SettingKey StartWG{"GLOBAL", "StartWG", "0"};                 // ask for the start money
inline constexpr SettingKey MaxOrder{"GLOBAL", "MaxOrder", "60"};              // parked orders of each kind
inline constexpr SettingKey ArtikelPosition{"GLOBAL", "ArtikelPosition", "0"}; // 1: categories above articles
inline constexpr SettingKey GangVisible{"GLOBAL", "GangVisible", "1"};         // courses
inline constexpr SettingKey SitzVisible{"GLOBAL", "SitzVisible", "1"};         // seats
inline constexpr SettingKey TalonVisible{"GLOBAL", "TalonVisible", "1"};
inline constexpr SettingKey ZWRVisible{"GLOBAL", "ZWRVisible", "1"}; // interim-bill key
inline constexpr SettingKey ViewPlusMinus{"GLOBAL", "ViewPlusMinus", "1"};
inline constexpr SettingKey XUmsatzKellner{"GLOBAL", "XUmsatzKellner", "0"};
inline constexpr SettingKey MonatsUmsatzKellner{"GLOBAL", "MonatsUmsatzKellner", "0"};
inline constexpr SettingKey DiverseText1{"GLOBAL", "DiverseText1", "Diverse Speisen"};
inline constexpr SettingKey DiverseText2{"GLOBAL", "DiverseText2", "Diverse Getränke"};
inline constexpr SettingKey AktImHaus{"GLOBAL", "AktImHaus", "1"};         // offer eat-in and take-away
inline constexpr SettingKey Gastprotokoll{"GLOBAL", "Gastprotokoll", "0"}; // ask for the number of guests
inline constexpr SettingKey RModusZTBL{"GLOBAL", "RModusZTBL", "1"}; // ingredients and side dishes in the pay grid
inline constexpr SettingKey TrinkgeldMode{"GLOBAL", "TrinkgeldMode", "1"}; // tips go to 0 employer, 1 employee
inline constexpr SettingKey ZProtokol{"GLOBAL", "ZProtokol", "0"};         // 1: a cash difference stops the closing

// [GLOBAL]: tables and colours (blue-green-red numbers)
inline constexpr SettingKey TischFunktion{"GLOBAL", "TischFunktion", "0"}; // 0 numbered grid, 1 floor plans
inline constexpr SettingKey TischMenge{"GLOBAL", "TischMenge", "30"};
inline constexpr SettingKey TColorActUser{"GLOBAL", "TColorActUser", "16744576"};
inline constexpr SettingKey TColorOtherUser{"GLOBAL", "TColorOtherUser", "16744703"};
inline constexpr SettingKey TColorOtherKasse{"GLOBAL", "TColorOtherKasse", "33023"};
inline constexpr SettingKey TColorFree{"GLOBAL", "TColorFree", "8454016"};
inline constexpr SettingKey Farbschema{"GLOBAL", "Farbschema", "1"}; // 0 dark, 1 light
inline constexpr SettingKey Background{"GLOBAL", "Background", "12632256"};

// [GLOBAL]: what the documents show
inline constexpr SettingKey SaldoBon{"GLOBAL", "SaldoBon", "1"}; // print order slips
inline constexpr SettingKey SaldoTalon{"GLOBAL", "SaldoTalon", "0"};
inline constexpr SettingKey SaldoPreis{"GLOBAL", "SaldoPreis", "0"};     // prices on order slips
inline constexpr SettingKey BedienerName{"GLOBAL", "BedienerName", "1"}; // login name in place of the code
inline constexpr SettingKey PrintSitznr{"GLOBAL", "PrintSitznr", "0"};
inline constexpr SettingKey CombineOrder{"GLOBAL", "CombineOrder", "1"};
inline constexpr SettingKey CombineZwischenrechnung{"GLOBAL", "CombineZwischenrechnung", "1"};
inline constexpr SettingKey CombineRechnung{"GLOBAL", "CombineRechnung", "1"};
inline constexpr SettingKey ZutatenPrint{"GLOBAL", "ZutatenPrint", "1"};
inline constexpr SettingKey BeilagenPrint{"GLOBAL", "BeilagenPrint", "1"};
inline constexpr SettingKey ZutatenSaldoPrint{"GLOBAL", "ZutatenSaldoPrint", "1"};
inline constexpr SettingKey BeilagenSaldoPrint{"GLOBAL", "BeilagenSaldoPrint", "1"};
inline constexpr SettingKey ZutatenTalonPrint{"GLOBAL", "ZutatenTalonPrint", "1"};
inline constexpr SettingKey BeilagenTalonPrint{"GLOBAL", "BeilagenTalonPrint", "1"};
inline constexpr SettingKey ZabschlagFile{"GLOBAL", "ZabschlagFile", "data\\beleg1.ini"};
inline constexpr SettingKey EingabeFile{"GLOBAL", "EingabeFile", "data\\beleg3.ini"};
inline constexpr SettingKey AusgabeFile{"GLOBAL", "AusgabeFile", "data\\beleg4.ini"};

// [PROGRAMM]
inline constexpr SettingKey screenresolution{"PROGRAMM", "screenresolution", "0"}; // 0 full, 1 800x600, 2 1024x768
inline constexpr SettingKey WGTasteSpalten{"PROGRAMM", "WGTasteSpalten", "3"};     // category keys
inline constexpr SettingKey WGTasteZeilen{"PROGRAMM", "WGTasteZeilen", "8"};
inline constexpr SettingKey ArtTasteSpalten{"PROGRAMM", "ArtTasteSpalten", "4"}; // article keys
inline constexpr SettingKey ArtTasteZeilen{"PROGRAMM", "ArtTasteZeilen", "8"};
inline constexpr SettingKey ZutatTasteSpalten{"PROGRAMM", "ZutatTasteSpalten", "3"};
inline constexpr SettingKey BeilageTasteSpalten{"PROGRAMM", "BeilageTasteSpalten", "3"};
inline constexpr SettingKey TischCols{"PROGRAMM", "TischCols", "5"};
inline constexpr SettingKey TischRows{"PROGRAMM", "TischRows", "6"};
inline constexpr SettingKey KassenBtnFont{"PROGRAMM", "KassenBtnFont", "14"};
inline constexpr SettingKey KassenTextFont{"PROGRAMM", "KassenTextFont", "14"};
inline constexpr SettingKey KassenFormFont{"PROGRAMM", "KassenFormFont", "12"};
inline constexpr SettingKey HauptKasseID{"PROGRAMM", "HauptKasseID", "1"};
inline constexpr SettingKey TerminalIP{"PROGRAMM", "TerminalIP", "127.0.0.1"};
inline constexpr SettingKey TerminalPort{"PROGRAMM", "TerminalPort", "1035"};

// [DRUCKER]: the printer role of each document, 0 for none
inline constexpr SettingKey RechnungPrint{"DRUCKER", "RechnungPrint", "1"};
inline constexpr SettingKey KuechenPrint{"DRUCKER", "KuechenPrint", "1"};
inline constexpr SettingKey ThekePrint{"DRUCKER", "ThekePrint", "1"};
inline constexpr SettingKey BerichtPrint{"DRUCKER", "BerichtPrint", "1"};
inline constexpr SettingKey CopyRechnungPrint{"DRUCKER", "CopyRechnungPrint", "0"};
inline constexpr SettingKey CopyKuechenPrint{"DRUCKER", "CopyKuechenPrint", "0"};
inline constexpr SettingKey CopyKuechenPrint2{"DRUCKER", "CopyKuechenPrint2", "0"};
inline constexpr SettingKey CopyThekePrint{"DRUCKER", "CopyThekePrint", "0"};

// [DRUCKER]: the receipt printer
inline constexpr SettingKey BonPrinter{"DRUCKER", "BonPrinter", ""};
inline constexpr SettingKey BonPrinterSettings{"DRUCKER", "BonPrinterSettings", "Epson TM88"}; // profile last applied
inline constexpr SettingKey CashDrawPort{"DRUCKER", "CashDrawPort", ""}; // 1 through the printer, 2 own port
inline constexpr SettingKey BPInitializes{"DRUCKER", "BPInitializes", "(27)(64)"};
inline constexpr SettingKey BPLinefeed{"DRUCKER", "BPLinefeed", "(&HA)"};
inline constexpr SettingKey BPCutter{"DRUCKER", "BPCutter", "(29)(&H56)(66)(&H0)"};
inline constexpr SettingKey BPFont{"DRUCKER", "BPFont", "(0)"};
inline constexpr SettingKey BPTitleFont{"DRUCKER", "BPTitleFont", "(0)"};
inline constexpr SettingKey BPPaper{"DRUCKER", "BPPaper", "76"}; // millimetres
inline constexpr SettingKey BPCashDraw{"DRUCKER", "BPCashDraw", "(&H1B)(&H70)(&H0)(60)(120)"};
inline constexpr SettingKey BPLogoVorne{"DRUCKER", "BPLogoVorne", "0"};
inline constexpr SettingKey BPLogoModusVorne{"DRUCKER", "BPLogoModusVorne", "0"};
inline constexpr SettingKey BPLogoUnten{"DRUCKER", "BPLogoUnten", "0"};
inline constexpr SettingKey BPLogoModusUnten{"DRUCKER", "BPLogoModusUnten", "0"};
inline constexpr SettingKey BPLogo{"DRUCKER", "BPLogo"}; // only for the layout's test print
inline constexpr SettingKey BPLogoModus{"DRUCKER", "BPLogoModus"};

// [DRUCKER]: the kitchen printer
inline constexpr SettingKey KuechenPrinter{"DRUCKER", "KuechenPrinter", ""};
inline constexpr SettingKey KuechenPrinterSettings{"DRUCKER", "KuechenPrinterSettings", "Epson TM88"};
inline constexpr SettingKey CashDrawPort3{"DRUCKER", "CashDrawPort3", ""};
inline constexpr SettingKey KPInitializes{"DRUCKER", "KPInitializes", "(27)(64)"};
inline constexpr SettingKey KPLinefeed{"DRUCKER", "KPLinefeed", "(&HA)"};
inline constexpr SettingKey KPCutter{"DRUCKER", "KPCutter", "(29)(&H56)(66)(&H0)"};
inline constexpr SettingKey KPFont{"DRUCKER", "KPFont", "(0)"};
inline constexpr SettingKey KPTitleFont{"DRUCKER", "KPTitleFont", "(0)"};
inline constexpr SettingKey KPPaper{"DRUCKER", "KPPaper", "76"};
inline constexpr SettingKey KPCashDraw{"DRUCKER", "KPCashDraw", "(&H1B)(&H70)(&H0)(60)(120)"};
inline constexpr SettingKey KPLogoVorne{"DRUCKER", "KPLogoVorne", "0"};
inline constexpr SettingKey KPLogoModusVorne{"DRUCKER", "KPLogoModusVorne", "0"};
inline constexpr SettingKey KPLogoUnten{"DRUCKER", "KPLogoUnten", "0"};
inline constexpr SettingKey KPLogoModusUnten{"DRUCKER", "KPLogoModusUnten", "0"};
inline constexpr SettingKey KPLogo{"DRUCKER", "KPLogo"};
inline constexpr SettingKey KPLogoModus{"DRUCKER", "KPLogoModus"};

// [DRUCKER]: the counter printer
inline constexpr SettingKey ThekePrinter{"DRUCKER", "ThekePrinter", ""};
inline constexpr SettingKey ThekePrinterSettings{"DRUCKER", "ThekePrinterSettings", "Epson TM88"};
inline constexpr SettingKey CashDrawPort2{"DRUCKER", "CashDrawPort2", ""};
inline constexpr SettingKey TPInitializes{"DRUCKER", "TPInitializes", "(27)(64)"};
inline constexpr SettingKey TPLinefeed{"DRUCKER", "TPLinefeed", "(&HA)"};
inline constexpr SettingKey TPCutter{"DRUCKER", "TPCutter", "(29)(&H56)(66)(&H0)"};
inline constexpr SettingKey TPFont{"DRUCKER", "TPFont", "(0)"};
inline constexpr SettingKey TPTitleFont{"DRUCKER", "TPTitleFont", "(0)"};
inline constexpr SettingKey TPPaper{"DRUCKER", "TPPaper", "76"};
inline constexpr SettingKey TPCashDraw{"DRUCKER", "TPCashDraw", "(&H1B)(&H70)(&H0)(60)(120)"};
inline constexpr SettingKey TPLogoVorne{"DRUCKER", "TPLogoVorne", "0"};
inline constexpr SettingKey TPLogoModusVorne{"DRUCKER", "TPLogoModusVorne", "0"};
inline constexpr SettingKey TPLogoUnten{"DRUCKER", "TPLogoUnten", "0"};
inline constexpr SettingKey TPLogoModusUnten{"DRUCKER", "TPLogoModusUnten", "0"};
inline constexpr SettingKey TPLogo{"DRUCKER", "TPLogo"};
inline constexpr SettingKey TPLogoModus{"DRUCKER", "TPLogoModus"};

// [DRUCKER]: the second kitchen printer
inline constexpr SettingKey KuechenPrinter2{"DRUCKER", "KuechenPrinter2", ""};
inline constexpr SettingKey KuechenPrinterSettings2{"DRUCKER", "KuechenPrinterSettings2", "Epson TM88"};
inline constexpr SettingKey CashDrawPort4{"DRUCKER", "CashDrawPort4", ""};
inline constexpr SettingKey KPInitializes2{"DRUCKER", "KPInitializes2", "(27)(64)"};
inline constexpr SettingKey KPLinefeed2{"DRUCKER", "KPLinefeed2", "(&HA)"};
inline constexpr SettingKey KPCutter2{"DRUCKER", "KPCutter2", "(29)(&H56)(66)(&H0)"};
inline constexpr SettingKey KPFont2{"DRUCKER", "KPFont2", "(0)"};
inline constexpr SettingKey KPTitleFont2{"DRUCKER", "KPTitleFont2", "(0)"};
inline constexpr SettingKey KPPaper2{"DRUCKER", "KPPaper2", "76"};
inline constexpr SettingKey KPCashDraw2{"DRUCKER", "KPCashDraw2", "(&H1B)(&H70)(&H0)(60)(120)"};
inline constexpr SettingKey KPLogoVorne2{"DRUCKER", "KPLogoVorne2", "0"};
inline constexpr SettingKey KPLogoModusVorne2{"DRUCKER", "KPLogoModusVorne2", "0"};
inline constexpr SettingKey KPLogoUnten2{"DRUCKER", "KPLogoUnten2", "0"};
inline constexpr SettingKey KPLogoModusUnten2{"DRUCKER", "KPLogoModusUnten2", "0"};

// [DRUCKER]: the third kitchen printer
inline constexpr SettingKey KuechenPrinter3{"DRUCKER", "KuechenPrinter3", ""};
inline constexpr SettingKey KuechenPrinterSettings3{"DRUCKER", "KuechenPrinterSettings3", "Epson TM88"};
inline constexpr SettingKey CashDrawPort5{"DRUCKER", "CashDrawPort5", ""};
inline constexpr SettingKey KPInitializes3{"DRUCKER", "KPInitializes3", "(27)(64)"};
inline constexpr SettingKey KPLinefeed3{"DRUCKER", "KPLinefeed3", "(&HA)"};
inline constexpr SettingKey KPCutter3{"DRUCKER", "KPCutter3", "(29)(&H56)(66)(&H0)"};
inline constexpr SettingKey KPFont3{"DRUCKER", "KPFont3", "(0)"};
inline constexpr SettingKey KPTitleFont3{"DRUCKER", "KPTitleFont3", "(0)"};
inline constexpr SettingKey KPPaper3{"DRUCKER", "KPPaper3", "76"};
inline constexpr SettingKey KPCashDraw3{"DRUCKER", "KPCashDraw3", "(&H1B)(&H70)(&H0)(60)(120)"};
inline constexpr SettingKey KPLogoVorne3{"DRUCKER", "KPLogoVorne3", "0"};
inline constexpr SettingKey KPLogoModusVorne3{"DRUCKER", "KPLogoModusVorne3", "0"};
inline constexpr SettingKey KPLogoUnten3{"DRUCKER", "KPLogoUnten3", "0"};
inline constexpr SettingKey KPLogoModusUnten3{"DRUCKER", "KPLogoModusUnten3", "0"};

// [DRUCKER]: cash drawer, customer display and page printer
inline constexpr SettingKey CashDrawComp{"DRUCKER", "CashDrawComp", ""}; // "1" through a printer, else its port
inline constexpr SettingKey Initializes{"DRUCKER", "Initializes", "(27)(64)"};
inline constexpr SettingKey CashDraw{"DRUCKER", "CashDraw", "(&H1B)(&H70)(&H0)(60)(120)"};
inline constexpr SettingKey CustomerDisplay{"DRUCKER", "CustomerDisplay", "1"}; // the display may be set up
inline constexpr SettingKey CustomerDisplayPort{"DRUCKER", "CustomerDisplayPort", ""};
inline constexpr SettingKey CDisplayTextBefore{"DRUCKER", "CDisplayTextBefore", "Herzlich willkommen!"};
inline constexpr SettingKey CDisplayTextAfter{"DRUCKER", "CDisplayTextAfter", "*** Vielen Dank! ***"};
inline constexpr SettingKey FormularPrinter{"DRUCKER", "FormularPrinter", ""};
inline constexpr SettingKey FormularPrinterStandard{"DRUCKER", "FormularPrinterStandard", ""}; // "1": it is in use

// [BON]: the customer receipt
inline constexpr SettingKey BonHeaderFile{"BON", "BonHeaderFile", "data\\bon_header.ini"};
inline constexpr SettingKey BonFooterFile{"BON", "BonFooterFile", "data\\bon_footer.ini"};
inline constexpr SettingKey BonHeaderPosition{"BON", "BonHeaderPosition", "2"}; // 0 left, 1 right, 2 centred
inline constexpr SettingKey BonFooterPosition{"BON", "BonFooterPosition", "2"};
inline constexpr SettingKey BonHeaderFont{"BON", "BonHeaderFont", "33"}; // print-mode byte
inline constexpr SettingKey BonInhaltFont{"BON", "BonInhaltFont", "0"};
inline constexpr SettingKey BonFooterFont{"BON", "BonFooterFont", "8"};
inline constexpr SettingKey BonWidth{"BON", "BonWidth", "42"};
inline constexpr SettingKey BonFormulaOne{"BON", "BonFormulaOne",
                                          "(Menge)(3)(x)(Artikel)(20)()(Preis)(7)()(Summe)(7)()(MwSt.)(4)(%)"};
inline constexpr SettingKey BonFormulaMany{
    "BON", "BonFormulaMany",
    "(Menge)(3)(x)(Artikel)(20)()(Preis)(7)()(Summe)(7)()(MwSt.)(4)(%)()()()()()()()()()()()()()()()"};
inline constexpr SettingKey Settingsname{"BON", "Settingsname", "Bon 3"}; // formula preset last saved
inline constexpr SettingKey BonStornoFile{"BON", "BonStornoFile"};        // text of the cancellation receipt

// [BON]: the hospitality receipt
inline constexpr SettingKey BBelegHeaderFile{"BON", "BBelegHeaderFile", "data\\bbeleg_header.ini"};
inline constexpr SettingKey BBelegFooterFile{"BON", "BBelegFooterFile", "data\\bbeleg_footer.ini"};
inline constexpr SettingKey BBelegHeaderPosition{"BON", "BBelegHeaderPosition", "2"};
inline constexpr SettingKey BBelegFooterPosition{"BON", "BBelegFooterPosition", "2"};
inline constexpr SettingKey BBelegHeaderFont{"BON", "BBelegHeaderFont", "33"};
inline constexpr SettingKey BBelegInhaltFont{"BON", "BBelegInhaltFont", "0"};
inline constexpr SettingKey BBelegFooterFont{"BON", "BBelegFooterFont", "8"};
inline constexpr SettingKey BBelegWidth{"BON", "BBelegWidth", "42"};
inline constexpr SettingKey BBelegFormulaOne{"BON", "BBelegFormulaOne", BonFormulaOne.initial};
inline constexpr SettingKey BBelegFormulaMany{"BON", "BBelegFormulaMany", BonFormulaMany.initial};

// [BON]: special characters and the printer's codes for them
inline constexpr SettingKey Sondernzeichen{"BON", "Sondernzeichen", "Ä|ä|Ö|ö|Ü|ü|ß|€"};
inline constexpr SettingKey SZCharcode{"BON", "SZCharcode", "142|132|153|148|154|129|225|238"};
inline constexpr SettingKey ZCodestart{"BON", "ZCodestart", "32"}; // range of the printed code table
inline constexpr SettingKey ZCodeend{"BON", "ZCodeend", "250"};

// [ZABSCHLAG]: the sections of the Z report
inline constexpr SettingKey CheckWG{"ZABSCHLAG", "CheckWG", "1"}; // categories
inline constexpr SettingKey CheckZahlungen{"ZABSCHLAG", "CheckZahlungen", "1"};
inline constexpr SettingKey CheckOTische{"ZABSCHLAG", "CheckOTische", "1"};                 // open tables
inline constexpr SettingKey CheckStornoProtokol0{"ZABSCHLAG", "CheckStornoProtokol0", "1"}; // immediate voids
inline constexpr SettingKey CheckStornoProtokol1{"ZABSCHLAG", "CheckStornoProtokol1", "1"}; // voids after sending
inline constexpr SettingKey CheckStornoProtokol2{"ZABSCHLAG", "CheckStornoProtokol2", "1"}; // returns
inline constexpr SettingKey CheckSpeiseTheke{"ZABSCHLAG", "CheckSpeiseTheke", "1"};
inline constexpr SettingKey CheckZprot{"ZABSCHLAG", "CheckZprot", "1"}; // cash count
inline constexpr SettingKey ZViewGutschein{"ZABSCHLAG", "ZViewGutschein", "1"};
inline constexpr SettingKey ZViewTrinkgeld{"ZABSCHLAG", "ZViewTrinkgeld", "1"};
inline constexpr SettingKey CheckSaldoBonnr{"ZABSCHLAG", "CheckSaldoBonnr", "1"}; // a closing resets Bonnummer

// [KELLNERSCHLOSS]: the waiter lock
inline constexpr SettingKey KS{"KELLNERSCHLOSS", "KS", "0"};
inline constexpr SettingKey KSOUT{"KELLNERSCHLOSS", "KSOUT", ""}; // log-off text, or "pass"

// [SERVICE]
inline constexpr SettingKey DBsave{"SERVICE", "DBsave", "0"}; // offer a backup at exit
inline constexpr SettingKey BackupFolder{"SERVICE", "BackupFolder", "backup"};
// The key that backups are encrypted to, and its private half wrapped by the backup password; both empty until the
// administrator sets one.
inline constexpr SettingKey BackupRecipient{"SERVICE", "BackupRecipient", ""};
inline constexpr SettingKey BackupIdentity{"SERVICE", "BackupIdentity", ""};

// [TSE]
inline constexpr SettingKey Folder{"TSE", "Folder", ""};     // empty: there is no TSE
inline constexpr SettingKey ClientID{"TSE", "ClientID", ""}; // enciphered
inline constexpr SettingKey TSE_ZEITFORMAT{"TSE", "TSE_ZEITFORMAT", ""};
inline constexpr SettingKey TSE_SIG_ALGO{"TSE", "TSE_SIG_ALGO", ""};
inline constexpr SettingKey TSE_SERIAL{"TSE", "TSE_SERIAL", ""};
// A serial other than the journal's last, which the administrator has confirmed for this register.
inline constexpr SettingKey ConfirmedSerial{"TSE", "ConfirmedSerial", ""};
inline constexpr SettingKey TSE_PUBLIC_KEY{"TSE", "TSE_PUBLIC_KEY", ""};

// [DSFINVK]
inline constexpr SettingKey TAXONOMIE_VERSION{"DSFINVK", "TAXONOMIE_VERSION", "2.4"};
inline constexpr SettingKey KASSENSERIENNUMMER{"DSFINVK", "KASSENSERIENNUMMER"};

// [FIRMA]: the company data
namespace firma {
inline constexpr SettingKey Firma{"FIRMA", "Firma", ""};
inline constexpr SettingKey Inhaber{"FIRMA", "Inhaber", ""};
inline constexpr SettingKey Strasse{"FIRMA", "Strasse", ""};
inline constexpr SettingKey PLZ{"FIRMA", "PLZ", ""};
inline constexpr SettingKey Ort{"FIRMA", "Ort", ""};
inline constexpr SettingKey Land{"FIRMA", "Land"};
inline constexpr SettingKey Telefon{"FIRMA", "Telefon", ""};
inline constexpr SettingKey Fax{"FIRMA", "Fax", ""};
inline constexpr SettingKey Email{"FIRMA", "Email", ""};
inline constexpr SettingKey Steuernr{"FIRMA", "Steuernr", ""};
inline constexpr SettingKey UstId{"FIRMA", "UstId"};
inline constexpr SettingKey Sonstig{"FIRMA", "Sonstig", ""};
inline constexpr SettingKey CheckData{"FIRMA", "CheckData", "1|0|1|1|0|0|0|0|0|0"}; // what the header shows
} // namespace firma

// [ORDER]: the company block of the A4 invoice
namespace order {
inline constexpr SettingKey Firma{"ORDER", "Firma"};
inline constexpr SettingKey Inhaber{"ORDER", "Inhaber"};
inline constexpr SettingKey Strasse{"ORDER", "Strasse"};
inline constexpr SettingKey PLZ{"ORDER", "PLZ"};
inline constexpr SettingKey Ort{"ORDER", "Ort"};
inline constexpr SettingKey Land{"ORDER", "Land"};
inline constexpr SettingKey Telefon{"ORDER", "Telefon"};
inline constexpr SettingKey Fax{"ORDER", "Fax"};
inline constexpr SettingKey Email{"ORDER", "Email"};
inline constexpr SettingKey Steuernr{"ORDER", "Steuernr"};
inline constexpr SettingKey UstId{"ORDER", "UstId"};
} // namespace order

// [KundenLCD]: the customer display's commands and characters
namespace lcd {
inline constexpr SettingKey CDisplaySettings{"KundenLCD", "CDisplaySettings", "EPSON"}; // profile last applied
inline constexpr SettingKey Initializes1{"KundenLCD", "Initializes1", "0"};
inline constexpr SettingKey Initializes2{"KundenLCD", "Initializes2", "0"};
inline constexpr SettingKey DisplayClear{"KundenLCD", "DisplayClear", "0"};
inline constexpr SettingKey Linefeed{"KundenLCD", "Linefeed", "0"};
inline constexpr SettingKey CarriageReturn{"KundenLCD", "CarriageReturn", "0"};
inline constexpr SettingKey Linevolume{"KundenLCD", "Linevolume", "19"}; // characters per line, less one
inline constexpr SettingKey Sondernzeichen{"KundenLCD", "Sondernzeichen", "Ä|ä|Ö|ö|Ü|ü|ß|€"};
inline constexpr SettingKey SZCharcode{"KundenLCD", "SZCharcode", "142|132|153|148|154|129|225|238"};
} // namespace lcd

} // namespace morvel::setting
