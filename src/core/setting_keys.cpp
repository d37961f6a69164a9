#include "core/setting_keys.h"

namespace morvel::setting {
namespace {

constexpr SettingKey ZRBonFormulaOne{"BON", "ZRBonFormulaOne",
                                     "(Menge)(4)(x)(Artikel)(23)()(Preis)(7)()(Summe)(7)()(MwSt.)()()"};
constexpr SettingKey ZRBonFormulaMany{
    "BON", "ZRBonFormulaMany",
    "(Menge)(4)(x)(Artikel)(23)()(Preis)(7)()(Summe)(7)()(MwSt.)()()()()()()()()()()()()()()()()()"};

// clang-format off
constexpr SettingKey withDefaults[] = {
    // [GLOBAL]: the installation and its database
    Language, DBConn, DBPath, DBSource, DBUser, DBPassword, TrainingPIN, DBNetzwerk, KassenID, KassenStatus, Currency,
    smCurrency,
    // [GLOBAL]: numbers and VAT
    Bonnummer, StartBonNummer, DefaultKundenNr, TaxChange, UpdateMassage1,
    // [GLOBAL]: vouchers
    AktivGS, ViewGutschein, GSMode, GutscheinTax, GutscheinTaxID, GutscheinZNummer,
    // [GLOBAL]: logging on and off
    Operationstatus, Operationlogin, LogoffAfterOrder, LogoffAfterVorbon, LogoffAfterBon,
    // [GLOBAL]: the order screen and the checkout
    ProgramStart, StartTisch, StartTheke, StartAus, StartWG, MaxOrder, ArtikelPosition, GangVisible, SitzVisible,
    TalonVisible, ZWRVisible, ViewPlusMinus, XUmsatzKellner, MonatsUmsatzKellner, DiverseText1, DiverseText2,
    AktImHaus, Gastprotokoll, RModusZTBL, TrinkgeldMode, ZProtokol,
    // [GLOBAL]: tables and colours (blue-green-red numbers)
    TischFunktion, TischMenge, TColorActUser, TColorOtherUser, TColorOtherKasse, TColorFree, Farbschema, Background,
    // [GLOBAL]: what the documents show
    SaldoBon, SaldoTalon, SaldoPreis, BedienerName, PrintSitznr, CombineOrder, CombineZwischenrechnung,
    CombineRechnung, ZutatenPrint, BeilagenPrint, ZutatenSaldoPrint, BeilagenSaldoPrint, ZutatenTalonPrint,
    BeilagenTalonPrint, ZabschlagFile, EingabeFile, AusgabeFile,
    // [PROGRAMM]
    screenresolution, WGTasteSpalten, WGTasteZeilen, ArtTasteSpalten, ArtTasteZeilen, ZutatTasteSpalten,
    BeilageTasteSpalten, TischCols, TischRows, KassenBtnFont, KassenTextFont, KassenFormFont, HauptKasseID,
    TerminalIP, TerminalPort,
    // [DRUCKER]: the printer role of each document, 0 for none
    RechnungPrint, KuechenPrint, ThekePrint, BerichtPrint, CopyRechnungPrint, CopyKuechenPrint, CopyKuechenPrint2,
    CopyThekePrint,
    // [DRUCKER]: the receipt printer
    BonPrinter, BonPrinterSettings, CashDrawPort, BPInitializes, BPLinefeed, BPCutter, BPFont, BPTitleFont, BPPaper,
    BPCashDraw, BPLogoVorne, BPLogoModusVorne, BPLogoUnten, BPLogoModusUnten,
    // [DRUCKER]: the kitchen printer
    KuechenPrinter, KuechenPrinterSettings, CashDrawPort3, KPInitializes, KPLinefeed, KPCutter, KPFont, KPTitleFont,
    KPPaper, KPCashDraw, KPLogoVorne, KPLogoModusVorne, KPLogoUnten, KPLogoModusUnten,
    // [DRUCKER]: the counter printer
    ThekePrinter, ThekePrinterSettings, CashDrawPort2, TPInitializes, TPLinefeed, TPCutter, TPFont, TPTitleFont,
    TPPaper, TPCashDraw, TPLogoVorne, TPLogoModusVorne, TPLogoUnten, TPLogoModusUnten,
    // [DRUCKER]: the second kitchen printer
    KuechenPrinter2, KuechenPrinterSettings2, CashDrawPort4, KPInitializes2, KPLinefeed2, KPCutter2, KPFont2,
    KPTitleFont2, KPPaper2, KPCashDraw2, KPLogoVorne2, KPLogoModusVorne2, KPLogoUnten2, KPLogoModusUnten2,
    // [DRUCKER]: the third kitchen printer
    KuechenPrinter3, KuechenPrinterSettings3, CashDrawPort5, KPInitializes3, KPLinefeed3, KPCutter3, KPFont3,
    KPTitleFont3, KPPaper3, KPCashDraw3, KPLogoVorne3, KPLogoModusVorne3, KPLogoUnten3, KPLogoModusUnten3,
    // [DRUCKER]: cash drawer, customer display and page printer
    CashDrawComp, Initializes, CashDraw, CustomerDisplay, CustomerDisplayPort, CDisplayTextBefore,
    CDisplayTextAfter, FormularPrinter, FormularPrinterStandard,
    // [BON]: the customer receipt
    BonHeaderFile, BonFooterFile, BonHeaderPosition, BonFooterPosition, BonHeaderFont, BonInhaltFont, BonFooterFont,
    BonWidth, BonFormulaOne, BonFormulaMany, Settingsname,
    // [BON]: the hospitality receipt
    BBelegHeaderFile, BBelegFooterFile, BBelegHeaderPosition, BBelegFooterPosition, BBelegHeaderFont,
    BBelegInhaltFont, BBelegFooterFont, BBelegWidth, BBelegFormulaOne, BBelegFormulaMany,
    // [BON]: special characters and the printer's codes for them
    Sondernzeichen, SZCharcode, ZCodestart, ZCodeend,
    // [ZABSCHLAG]: the sections of the Z report
    CheckWG, CheckZahlungen, CheckOTische, CheckStornoProtokol0, CheckStornoProtokol1, CheckStornoProtokol2,
    CheckSpeiseTheke, CheckZprot, ZViewGutschein, ZViewTrinkgeld, CheckSaldoBonnr,
    // [KELLNERSCHLOSS]: the waiter lock
    KS, KSOUT,
    // [SERVICE]
    DBsave, BackupFolder,
    // [TSE]
    Folder, ClientID, TSE_ZEITFORMAT, TSE_SIG_ALGO, TSE_SERIAL, TSE_PUBLIC_KEY,
    // [DSFINVK]
    TAXONOMIE_VERSION,
    // [FIRMA]: the company data
    firma::Firma, firma::Inhaber, firma::Strasse, firma::PLZ, firma::Ort, firma::Telefon, firma::Fax, firma::Email,
    firma::Steuernr, firma::Sonstig, firma::CheckData,
    // [KundenLCD]: the customer display's commands and characters
    lcd::CDisplaySettings, lcd::Initializes1, lcd::Initializes2, lcd::DisplayClear, lcd::Linefeed,
    lcd::CarriageReturn, lcd::Linevolume, lcd::Sondernzeichen, lcd::SZCharcode,

    // Part of the file's format, though the program reads none of them
    ZRBonFormulaOne, ZRBonFormulaMany,
    {"DRUCKER", "CopyBerichtPrint", "0"},
    {"DRUCKER", "BonPrinterPort", "COM1:"},
    {"DRUCKER", "KuechenPrinterPort", ""},
    {"DRUCKER", "KuechenPrinterPort2", ""},
    {"DRUCKER", "KuechenPrinterPort3", ""},
    {"DRUCKER", "ThekePrinterPort", ""},
    {"DRUCKER", "FormularPrinterPort", ""},
    {"DRUCKER", "LabelPrinter", ""},
    {"DRUCKER", "LPrPaperWidth", ""},
    {"DRUCKER", "LPrPaperHeight", ""},
    {"DRUCKER", "LPrPaperSize", ""},
    {"DRUCKER", "LPrFontTitel", "12"},
    {"DRUCKER", "LPrFontText", "9"},
    {"DRUCKER", "LPrScaleMode", "6"},
    {"DRUCKER", "LPrCopies", "1"},
    {"DRUCKER", "LPrCurrentX", "0"},
    {"DRUCKER", "LPrCurrentY", "0"},
    {"DRUCKER", "LPrFontName", "Arial"},
    {"DRUCKER", "LPrTitlePrint", "1"},
    {"DRUCKER", "BPBonWidth", BonWidth.initial},
    {"DRUCKER", "BPBonFormulaOne", BonFormulaOne.initial},
    {"DRUCKER", "BPBonFormulaMany", BonFormulaMany.initial},
    {"DRUCKER", "BPBBelegWidth", BBelegWidth.initial},
    {"DRUCKER", "BPBBelegFormulaOne", BBelegFormulaOne.initial},
    {"DRUCKER", "BPBBelegFormulaMany", BBelegFormulaMany.initial},
    {"DRUCKER", "BPZRBonFormulaOne", ZRBonFormulaOne.initial},
    {"DRUCKER", "BPZRBonFormulaMany", ZRBonFormulaMany.initial},
    {"DRUCKER", "KPBonWidth", BonWidth.initial},
    {"DRUCKER", "KPBonFormulaOne", BonFormulaOne.initial},
    {"DRUCKER", "KPBonFormulaMany", BonFormulaMany.initial},
    {"DRUCKER", "KPBBelegWidth", BBelegWidth.initial},
    {"DRUCKER", "KPBBelegFormulaOne", BBelegFormulaOne.initial},
    {"DRUCKER", "KPBBelegFormulaMany", BBelegFormulaMany.initial},
    {"DRUCKER", "KPZRBonFormulaOne", ZRBonFormulaOne.initial},
    {"DRUCKER", "KPZRBonFormulaMany", ZRBonFormulaMany.initial},
    {"DRUCKER", "TPBonWidth", BonWidth.initial},
    {"DRUCKER", "TPBonFormulaOne", BonFormulaOne.initial},
    {"DRUCKER", "TPBonFormulaMany", BonFormulaMany.initial},
    {"DRUCKER", "TPBBelegWidth", BBelegWidth.initial},
    {"DRUCKER", "TPBBelegFormulaOne", BBelegFormulaOne.initial},
    {"DRUCKER", "TPBBelegFormulaMany", BBelegFormulaMany.initial},
    {"DRUCKER", "TPZRBonFormulaOne", ZRBonFormulaOne.initial},
    {"DRUCKER", "TPZRBonFormulaMany", ZRBonFormulaMany.initial},
    {"DRUCKER", "KPBonWidth2", BonWidth.initial},
    {"DRUCKER", "KPBonFormulaOne2", BonFormulaOne.initial},
    {"DRUCKER", "KPBonFormulaMany2", BonFormulaMany.initial},
    {"DRUCKER", "KPBBelegWidth2", BBelegWidth.initial},
    {"DRUCKER", "KPBBelegFormulaOne2", BBelegFormulaOne.initial},
    {"DRUCKER", "KPBBelegFormulaMany2", BBelegFormulaMany.initial},
    {"DRUCKER", "KPZRBonFormulaOne2", ZRBonFormulaOne.initial},
    {"DRUCKER", "KPZRBonFormulaMany2", ZRBonFormulaMany.initial},
    {"DRUCKER", "KPBonWidth3", BonWidth.initial},
    {"DRUCKER", "KPBonFormulaOne3", BonFormulaOne.initial},
    {"DRUCKER", "KPBonFormulaMany3", BonFormulaMany.initial},
    {"DRUCKER", "KPBBelegWidth3", BBelegWidth.initial},
    {"DRUCKER", "KPBBelegFormulaOne3", BBelegFormulaOne.initial},
    {"DRUCKER", "KPBBelegFormulaMany3", BBelegFormulaMany.initial},
    {"DRUCKER", "KPZRBonFormulaOne3", ZRBonFormulaOne.initial},
    {"DRUCKER", "KPZRBonFormulaMany3", ZRBonFormulaMany.initial},
    {"BON", "ZRSettingsname", "Bon 4"},
    {"BON", "BBelegSettingsname", "Beleg 3"},
};
// clang-format on

} // namespace
} // namespace morvel::setting

namespace morvel {

std::span<const SettingKey> settingsWithDefaults()
{
    return setting::withDefaults;
}

} // namespace morvel
