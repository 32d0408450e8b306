/*
 * Covers texts that keep their syllable marks as positions apart from the letters, the words built
 * on them, and the making of file names. A mark in the input becomes a position where the colour
 * changes; klatschsilben() cuts there, and getHTML() gives the stretches alternating colours. Many
 * expected values follow from that alternation.
 */
#include "text/literals.h"
#include "text/silbentext.h"
#include "text/tavin_string.h"
#include "text/wort.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

std::string stretches(const Silbentext& text)
{
    return text.klatschsilben().join(u'/').toStdString();
}

TEST(Silbentext, MarksBecomeTogglePositions)
{
    // Positions count the letters without marks: "Zie" ends at 3, "he" at 5, " die Wör" at 13 and
    // "ter" at 16.
    const std::pair<QString, Positionen> cases[] = {
        {u"Ma|ma"_s, {2}}, {u"|Ma"_s, {0}}, {u"Ma|"_s, {2}}, {u"Zie|he| die Wör|ter|"_s, {3, 5, 13, 16}}};
    for (const auto& [marked, positions] : cases) {
        // The position 1 handed in gives way to those found from the marks.
        const Silbentext text(marked, {}, {1});
        EXPECT_EQ(text.inhalt(), QString(marked).remove(u'|'));
        EXPECT_EQ(text.klatschsilbenIndex(), positions);
        EXPECT_EQ(text.toString(), marked + u'\n');
    }
}

TEST(Silbentext, StretchesSurviveOddPositions)
{
    EXPECT_EQ(Silbentext().klatschsilben(), QStringList{QString()});
    // A position past the end still makes a cut, with an empty stretch behind it.
    EXPECT_EQ(stretches(Silbentext(u"Ma"_s, {}, {5})), "Ma/");
    EXPECT_EQ(stretches(Silbentext(u"a||"_s)), "a/");
    // Positions are not sorted. The stretches run from 0 to 4, between 2 and 4, and from 2 to the
    // end, so letters repeat.
    EXPECT_EQ(stretches(Silbentext(u"Tomate"_s, {}, {4, 2})), "Toma/ma/mate");
}

TEST(Silbentext, ConcatKeepsTheColoursOfBothHalves)
{
    const Silbentext papa(u"Pa|pa"_s, {2}, {}, {nullptr});
    // Three stretches end in the first colour, and "Pa" starts in it, so no cut is needed at the
    // seam and "maPa" stays whole.
    EXPECT_EQ(stretches(Silbentext(u"Ma|ma|ma"_s).concat(papa)), "Ma/ma/maPa/pa");

    const Silbentext both = Silbentext(u"Ma|ma"_s, {1}, {}, {nullptr}, false).concat(papa);
    // Two stretches end in the second colour, so a cut at 4 is added to let "Pa" start in the
    // first.
    EXPECT_EQ(stretches(both), "Ma/ma/Pa/pa");
    // The 2 of the second half moves by the four letters of "Mama" to 6, and the seam itself adds
    // 4.
    EXPECT_EQ(both.trennsilbenIndex(), (Positionen{1, 4, 6}));
    EXPECT_EQ(both.ton().size(), 2U);
    EXPECT_FALSE(both.schreiben());
}

TEST(Silbentext, HtmlAlternatesColoursAndEscapesTheText)
{
    // The mark at the very end still opens a span in the next colour, though it is empty.
    EXPECT_EQ(Silbentext(u"a <b>|&\n|"_s).getHTML().toStdString(),
              "<span class='blue'>a&nbsp;&lt;b&gt;</span><span class='red'>&amp;<br/></span>"
              "<span class='blue'></span>");
}

TEST(Silbentext, FindsTheEndsOfSingleSyllables)
{
    // A space belongs to the syllable after it and a full stop to the one before. A hyphen
    // separates like a space, so "Spiele-Auswahl" ends at 6 and 14.
    const std::pair<QString, Positionen> cases[] = {
        {u"Du hast kei|ne| Lü|cke| rich|tig| ge|füllt|."_s, {2, 7, 11, 13, 16, 19, 24, 27, 30, 36}},
        {u"Spiele-Auswahl"_s, {6, 14}},
        {u"Ma|ma |malt"_s, {2, 4, 8}},
        {u"Lies laut mit. \nWenn du"_s, {4, 9, 14, 19, 22}},
        {u"*|Oma"_s, {4}},
        {u"*"_s, {1}},
        {{}, {}},
    };
    for (const auto& [text, ends] : cases)
        EXPECT_EQ(Silbentext(text).einzelSilben(), ends) << text.toStdString();
}

TEST(Wort, IsReadOnlyAndKnowsItsArticles)
{
    Wort tomate(u"Tomate"_s, Wortart::DieEine, {}, {2, 4});
    // Both setters must have no effect, or the stretches below would not be those of "Tomate".
    tomate.setInhalt(u"Gurke"_s);
    tomate.setKlatschsilbenIndex({});
    EXPECT_EQ(stretches(tomate), "To/ma/te");
    EXPECT_EQ(tomate.art(), u"Substantiv");
    EXPECT_EQ(stretches(tomate.bestimmterArtikel()), "die");
    EXPECT_EQ(stretches(tomate.unbestimmterArtikel()), "ei/ne");

    // A kind outside the known ones gives empty texts and no error.
    const Wort unknown(u"und"_s, Wortart{9}, {}, {});
    EXPECT_TRUE(unknown.art().isEmpty());
    EXPECT_TRUE(unknown.bestimmterArtikel().inhalt().isEmpty());
}

TEST(TavinString, MakesPortableFileNames)
{
    using TavinString::konvertiereZuDateiname;
    EXPECT_EQ(konvertiereZuDateiname(u"Äpfel größer, Übung!"), u"aepfel_groesser_uebung");
    // Dots, slash, hyphen, line break and "é" are dropped without a substitute, whereas umlauts
    // are spelled out.
    EXPECT_EQ(konvertiereZuDateiname(u"../Café-2\n"), u"caf2");
}

} // namespace
} // namespace tavin
