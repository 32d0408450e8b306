/*
 * Draws a loading bar of 600 by 40 pixels and probes single pixels for the fill that the clip's
 * frame and the current style call for.
 */
#include "starter/ladebalken.h"

#include "support/stage_test.h"

namespace tavin {
namespace {

using LadebalkenTest = test::StageTest;

TEST_F(LadebalkenTest, FillsByTheClipsFrameInTheStyleLastSet)
{
    constexpr std::uint32_t loaded = 0x00FF00, empty = 0x0000FF, border = 0xFF0000;
    Ladebalken::Stil stil{.position = {100, 250}, .fuellungen = {{1, loaded}, {1, empty}}};
    stil.raender.setAlpha(1);
    stil.raender.setFarbe(border);
    Ladebalken bar;
    stage().addChild(bar.clip());
    bar.setStil(stil);
    EXPECT_EQ(pixel({101, 270}), empty);
    for (const QPointF corner : {QPointF(100, 250), QPointF(699, 250), QPointF(699, 289), QPointF(100, 289)})
        EXPECT_EQ(pixel(corner), border);

    // Frame 1 is empty, so frame 51 means 50 of 100 steps: 300 of 600 pixels, from x = 100 to 399.
    bar.clip()->gotoAndStop(51);
    EXPECT_EQ(pixel({399, 270}), loaded);
    EXPECT_EQ(pixel({400, 270}), empty);

    stil.richtung = Ladebalken::Richtung::Unten;
    stil.raender.setBreite(0);
    bar.setStil(stil);
    // Half of the height is 20 pixels, so the filled lower part begins at y = 270.
    EXPECT_EQ(pixel({699, 269}), empty);
    EXPECT_EQ(pixel({699, 270}), loaded);
    EXPECT_FALSE(theClock().timeUntilNextJob());
}

} // namespace
} // namespace tavin
