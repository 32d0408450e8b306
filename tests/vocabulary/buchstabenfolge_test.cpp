/*
 * Checks the first double page on which a text can be read, which depends on its letters and on
 * how its syllables are divided.
 */
#include "vocabulary/buchstabenfolge.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>

namespace tavin {
namespace {

TEST(Buchstabenfolge, TheLatestLetterOrGroupDecides)
{
    // "St" counts as a group only at the start of a syllable: "Stern" needs page 29, "Nest" only
    // 13, and "Fens·ter", whose mark parts the two letters, 21.
    const std::pair<const char*, int> cases[] = {
        {"", 1},       {"O·ma", 4},      {"„Ma·ma, Mi·mi!“", 4}, {"Tier", 12},     {"Li·li·e", 6},
        {"Tisch", 15}, {"Dach", 27},     {"Häs·chen", 28},       {"Ei·er", 18},    {"Mu·se·um", 10},
        {"Maus", 22},  {"Mäu·se", 34},   {"Stern", 29},          {"im Stall", 29}, {"Ge·spenst", 29},
        {"Nest", 13},  {"Fens·ter", 21}, {"Wes·pe", 25},         {"So·cke", 31},   {"Kat·ze", 31},
        {"Fuß", 31},   {"Fin·ger", 32},  {"ein Gast", 23},       {"Qual·le", 37},  {"Clown", 39},
        {"Öl", 24},
    };
    for (const auto& [text, doppelseite] : cases)
        EXPECT_EQ(Buchstabenfolge::ersteDoppelseite(QString::fromUtf8(text)), doppelseite) << text;
}

TEST(Buchstabenfolge, NoPageAllowsALetterThatIsNeverTaught)
{
    EXPECT_EQ(Buchstabenfolge::ersteDoppelseite(u"Ca·fé"), std::nullopt);
}

} // namespace
} // namespace tavin
