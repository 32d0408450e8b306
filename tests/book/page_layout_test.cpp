/*
 * Judges a page layout by what it draws. PrintedInk renders the sheet with and without text and
 * keeps the dots that differ, and two tests count these dots inside the covers, gap marks and
 * cards. The last test lays out the pages of the primer's chapters and checks that their text
 * fits.
 */
#include "chapters/book/page_layout.h"

#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "support/stage_test.h"
#include "text/farben.h"

#include <set>

namespace tavin {
namespace {

using PageLayoutTest = test::StageTest;
using Colours = std::set<std::uint32_t>;

// Dots per unit of the sheet. The band that avoidsEdgeOf() examines is half a unit or 1.5 dots
// wide, so a row of dot centres cannot slip through it.
constexpr double magnification = 3;

PageLayout layoutOf(const QStringList& lines)
{
    ChapterPage page{.scene = {.backdrop = u"wiese"_s}};
    for (const QString& line : lines)
        page.lines.push_back(splitMarkedLine(line));
    return PageLayout(page);
}

/// The places at which the sheet with text differs from the one without, and their colours.
class PrintedInk {
public:
    explicit PrintedInk(const PageLayout& layout)
    {
        const QRectF sheet({}, PageLayout::sheetSize);
        const QImage with = drawToImage(*layout.makeSheetWithText(), sheet, magnification);
        const QImage without = drawToImage(*layout.makeSheetWithoutText(), sheet, magnification);
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                // Stores the dot's centre in units of the sheet: column 4 lies at 4.5 / 3 = 1.5.
                // The mask drops the alpha byte and leaves plain RGB.
                if (with.pixel(x, y) != without.pixel(x, y))
                    dots_.push_back({QPointF(x + 0.5, y + 0.5) / magnification, with.pixel(x, y) & 0xFFFFFF});
            }
        }
    }

    std::ptrdiff_t total() const { return std::ssize(dots_); }
    std::ptrdiff_t within(const QRectF& area) const
    {
        return std::ranges::count_if(dots_, [&](const Dot& dot) { return area.contains(dot.place); });
    }
    /// Whether no ink comes near the area's edge, from either side.
    bool avoidsEdgeOf(const QRectF& area) const
    {
        const QMarginsF near = QMarginsF() + 0.25;
        // Equal counts mean that no dot lies between the area grown by 0.25 and the area shrunk by
        // 0.25.
        return within(area + near) == within(area - near);
    }
    Colours syllableColours(const QRectF& area) const
    {
        Colours colours;
        for (const auto& [place, colour] : dots_) {
            // Other shades are passed over, so a cover with one syllable should yield exactly one
            // colour.
            if (area.contains(place) &&
                (colour == Farben::KLATSCHSILBENBLAU || colour == Farben::KLATSCHSILBENROT))
                colours.insert(colour);
        }
        return colours;
    }

private:
    struct Dot {
        QPointF place;
        std::uint32_t colour = 0;
    };
    std::vector<Dot> dots_;
};

TEST_F(PageLayoutTest, EachCoverHidesOneSyllableAndEachWordBeginsInBlue)
{
    // The f and the j reach over their neighbours, the umlaut and the g towards the other line.
    const PageLayout layout = layoutOf({u"„Auf·ja·gen“, ruft"_s, u"Ä·gyp·ten ja!"_s});
    const PrintedInk ink(layout);

    const Colours blue{Farben::KLATSCHSILBENBLAU};
    const Colours red{Farben::KLATSCHSILBENROT};
    std::vector<Colours> colours;
    std::ptrdiff_t hidden = 0;
    for (const QRectF& cover : layout.covers()) {
        colours.push_back(ink.syllableColours(cover));
        hidden += ink.within(cover);
        EXPECT_TRUE(ink.avoidsEdgeOf(cover));
    }
    // The covers stand for Auf, ja, gen, ruft, Ä, gyp, ten and ja. The colours alternate within a
    // word and start again with blue at the next.
    EXPECT_THAT(colours, testing::ElementsAre(blue, red, blue, blue, blue, red, blue, blue));
    // Ink outside the covers would make the sum too small, and ink under two covers would make it
    // too large. Punctuation counts as well.
    EXPECT_EQ(hidden, ink.total());
}

TEST_F(PageLayoutTest, AGapMarkAndItsCardHoldTheWordWithoutItsPunctuation)
{
    // The g and j above and the umlauts below bring foreign ink close to the marked words.
    const PageLayout layout =
        layoutOf({u"jag jag jag jag jag jag"_s, u"„[Kö·nig]“, [fällt]."_s, u"Öl Öl Öl Öl Öl Öl Öl"_s});
    const PrintedInk ink(layout);

    ASSERT_EQ(layout.gapMarks().size(), 2U);
    EXPECT_EQ(layout.gapMarks()[0].word, u"König"_s);
    EXPECT_EQ(layout.gapMarks()[1].word, u"fällt"_s);
    for (const auto& [box, origin, word] : layout.gapMarks()) {
        // The card is the box without a strip at its top, moved to `origin`. For a box 30 high,
        // the strip is 4, the card is 26 high and its lower edge lies 4 * 23 / 16 = 5.75 below
        // `origin`.
        const double lowered = box.height() / 7.5;
        QRectF card = box.adjusted(0, lowered, 0, 0);
        card.moveBottomLeft(origin + QPointF(0, lowered * 23 / 16));
        EXPECT_TRUE(ink.avoidsEdgeOf(box));
        EXPECT_TRUE(ink.avoidsEdgeOf(card));
        // The strip cut off held no ink, and the moved card still takes in the whole word.
        EXPECT_EQ(ink.within(card), ink.within(box));
        EXPECT_LT(card.height(), 40);
    }
    // Six times "jag" take covers 0 to 5, "Kö" and "nig" 6 and 7, so 8 is "fällt". Its cover
    // includes the full stop, which the box leaves out.
    const QRectF lastSyllable = layout.covers()[8];
    EXPECT_LT(ink.within(layout.gapMarks()[1].box), ink.within(lastSyllable));
}

TEST_F(PageLayoutTest, EveryPageOfThePrimerKeepsItsTextBetweenPictureAndMenuBar)
{
    const QRectF paper(QPointF(10, 245), QPointF(510, 545));
    for (int number = 1; number <= chapterCount; ++number) {
        for (const ChapterPage& page : readChapter(chapterUrl(number)).pages) {
            const PageLayout layout(page);
            EXPECT_EQ(layout.misfit(), std::nullopt) << "chapter " << number;
            // Anything drawn beyond the sheet's edge would widen these bounds.
            EXPECT_EQ(layout.makeSheetWithText()->bounds(), QRectF({}, PageLayout::sheetSize))
                << "chapter " << number;
            for (const QRectF& cover : layout.covers())
                ASSERT_TRUE(paper.contains(cover)) << "chapter " << number;
        }
    }
}

} // namespace
} // namespace tavin
