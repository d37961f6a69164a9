#include "core/files.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "printing/documents/item_formula.h"
#include "printing/printer_commands.h"
#include "printing/printer_roles.h"
#include "printing/printer_text.h"
#include "support/core/qt_values.h"

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(PrinterCommands, DecodeWhollyOrNotAtAll)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(27)(64)", "1b40"},
        {"(29)(&H56)( 66 )(&h0)x", "1d564200"},
        {"", ""},
        {"27", ""},
        {"(27", ""},
        {"(27)(256)", ""},
        {"(27)()", ""},
        {"a(27)", ""},
        {"((27))", ""},
        {"(27)(-1)", ""},
    };
    for (const auto& [command, hex] : cases)
        EXPECT_EQ(DecodeCtrlSeq(command).toHex(), hex) << command;
}

TEST(PrinterCommands, DisplayCodesGoBothWays)
{
    EXPECT_EQ(EncodeCharCodes("(27)€"), "40##50##55##41##128##");
    EXPECT_EQ(EncodeCharCodes("   "), "");
    EXPECT_EQ(DecodeCharCodes("65##x##300##66##128##"), "AB€");
}

TEST(PrinterText, SpecialCharactersBecomeThePrintersCodes)
{
    const auto encoded = [](const QString& text, const SpecialCharacters& special) {
        return toAnsi(ReplaceSonderzeichen(text, special)).toHex();
    };
    EXPECT_EQ(encoded("GrüßeÄ€", {setting::Sondernzeichen.initial, setting::SZCharcode.initial}), "477281e1658eee");
    EXPECT_EQ(encoded("ab", {"a|b", "98|99"}), "6363") << "each step works on the one before";
    EXPECT_EQ(encoded("abc", {"|a|b|c", "1|x|256"}), "616263");
}

TEST(PrinterRoles, SeparatorWidthRoundsHalvesToEven)
{
    for (const auto& [paper, width] : {std::pair{76, 42}, {80, 44}, {58, 33}, {57, 32}, {59, 34}, {0, 0}})
        EXPECT_EQ(SeparatorWidth(paper), width) << paper;
}

TEST(ItemFormula, CutsNamesButNeverCutsOrJoinsNumbersAndKeepsTheirSignsWhereThereIsRoom)
{
    const Language texts("");
    const ItemFormulas formulas{setting::BonFormulaOne.initial, setting::BonFormulaMany.initial};
    const std::pair<PrintRow, const char*> cases[] = {
        {{"1", "Pils", 1, 2.5, 250, 19}, " 1x Pils                   2,50   2,50 19%"},
        {{"1", "Summe der Preise und mehr", 4, 2.5, 1000, 5.5}, " 4x Summe der Preise und   2,50  10,00 5,5%"},
        {{"1", "Lachs", 0.25, 40, 1000, 10.7}, "0,25x Lachs               40,00  10,00 10,7%"},
        {{"1", "Lachs", 1.5, 40, 6000, 7}, "1,5x Lachs                40,00  60,00  7%"},
        {{"1", "Lachsfilet vom Grill", 1.5, 40, 6000, 7}, "1,5x Lachsfilet vom Grill 40,00  60,00  7%"},
        {{"1", "Magnum Jahrgang 1989", 0.25, 1200, 30000, 19}, "0,25 Magnum Jahrgang 1989 1.200,00 300,00 19%"},
        {{"1", "Menü", 1000, 12.3456, 1234560, 7}, "1000x Menü                 12,35 12.345,60  7%"},
        {{"1", "Magnum Jahrgang 1989", 1, 1200, 120000, 19}, " 1x Magnum Jahrgang 1989 1.200,00 1.200,00 19%"},
        {{"1", "Fest", 1, -1200, -120000, 19}, " 1x Fest                -1.200,00 -1.200,00 19%"},
    };
    for (const auto& [row, line] : cases)
        EXPECT_EQ(FormatBonLine(texts, formulas, row), line);
}

TEST(ItemFormula, SecondRowStartsAtAQuantityThatRoundsToTwo)
{
    const Language texts("");
    const QString emptyCells = "()()()()()()()()()";
    const ItemFormulas formulas{"(PLU)(4)(|)(Artikel)(0)( )(Summe)(0)()(Bon)(5)(:)",
                                "(Artikel)(5)()()(2)(=)" + emptyCells + "(Menge)(4)(x)(MwSt.)(4)(%)"};

    EXPECT_EQ(FormatBonLine(texts, formulas, {"12345", "Pils", 1.4}), "1234  Bon:");
    EXPECT_EQ(FormatBonLine(texts, formulas, {"FREE", "Pils", -3}), "   |  Bon:");
    EXPECT_EQ(FormatBonLine(texts, formulas, {"1", "Pils", 1.5}, "16"), " Pils  =\r\n1,5x 16%");
    EXPECT_EQ(FormatBonLine(texts, {"", "(Menge)(2)()()()()" + emptyCells + "()(3)()"}, {"1", "Pils", 2}), " 2   ");
}

} // namespace
} // namespace morvel
