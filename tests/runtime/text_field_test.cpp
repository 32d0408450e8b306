/*
 * Checks text layout: colours of character ranges, line numbers, wrapping with centring, and the
 * glyphs of the school font. The colour test renders the stage and searches the box of a character
 * with holds(). The other two need no picture and ask the field or a Qt layout directly.
 */
#include "runtime/text/font.h"
#include "runtime/text/text_field.h"
#include "support/stage_test.h"

#include <QRawFont>
#include <QTextLayout>

namespace tavin {
namespace {

using TextFieldTest = test::StageTest;

// One pixel of exactly this colour is enough; blended pixels at the edge of a glyph do not match.
bool holds(const QImage& image, const QRectF& area, std::uint32_t colour)
{
    const QImage part = image.copy(area.toRect());
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (part.pixelColor(x, y) == rgb(colour))
                return true;
        }
    }
    return false;
}

TEST_F(TextFieldTest, EachCharacterHasItsColourInItsBox)
{
    const auto field =
        stage().add<TextField>("field", u"Mo\nma"_s, TextFormat{.size = 60, .color = 0x0000FF});
    // Index 2 is the line break, so index 3 is the m. The l appended afterwards gets index 5 and
    // is expected in the field's own blue.
    field->setColor(0xFF0000, 3, 4);
    field->appendText(u"l"_s);

    const QImage shown = picture();
    for (const auto& [index, colour, other] :
         {std::tuple(1, 0x0000FF, 0xFF0000), std::tuple(3, 0xFF0000, 0x0000FF),
          std::tuple(5, 0x0000FF, 0xFF0000)}) {
        EXPECT_TRUE(holds(shown, *field->characterBox(index), colour)) << index;
        EXPECT_FALSE(holds(shown, *field->characterBox(index), other)) << index;
    }
    EXPECT_EQ(field->characterBox(2), std::nullopt);
    EXPECT_EQ(field->lineOf(3), 1);
    EXPECT_EQ(field->lineHeight(1), 75);
}

TEST_F(TextFieldTest, WrapsAtWordsAndAligns)
{
    TextField field(QSizeF(120, 60), {.size = 20, .align = Align::Center});
    field.setText(u"Oma malt Tomaten"_s);
    EXPECT_FALSE(field.textFits());

    field.setWordWrap(true);
    EXPECT_TRUE(field.textFits());
    EXPECT_EQ(field.lineOf(8), 0);
    // Index 8 is the space after "malt" and stays on the first line; index 9 is the T that starts
    // the second.
    EXPECT_EQ(field.lineOf(9), 1);
    EXPECT_NEAR((field.characterBox(9)->left() + field.characterBox(15)->right()) / 2, 60, 0.5);
}

TEST_F(TextFieldTest, TheSchoolFontHasNoLigatures)
{
    QTextLayout layout(u"Affe fit Schiffi"_s, schoolFont(20));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    ASSERT_EQ(layout.glyphRuns().size(), 1);
    EXPECT_EQ(layout.glyphRuns()[0].rawFont().familyName(), u"Andika"_s);
    // A ligature would draw "ff" or "fi" as one glyph and leave fewer glyphs than characters.
    EXPECT_EQ(layout.glyphRuns()[0].glyphIndexes().size(), layout.text().size());
}

} // namespace
} // namespace tavin
