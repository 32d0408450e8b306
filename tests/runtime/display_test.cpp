/*
 * Checks on a real stage window how display objects are laid out, painted, masked, filtered,
 * animated and loaded. The tests build a small tree on the stage, change it and read back single
 * pixels or whole pictures, with positions given in stage coordinates. Time moves when a test
 * calls wait(), which makes repaints and clip frames predictable. The last two tests draw without
 * the window and feed broken files to the loaders.
 */
#include "runtime/core/files.h"
#include "runtime/display/artwork.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/clip.h"
#include "runtime/display/emoji.h"
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "runtime/window/stage_window.h"
#include "support/files.h"
#include "support/stage_test.h"

#include <QBuffer>

namespace tavin {
namespace {

constexpr std::uint32_t ground = 0xBCDCF5;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;

class DisplayTest : public test::StageTest {
protected:
    /// What is in the window after partial repaints must be what a whole repaint gives.
    void expectNoStalePixels()
    {
        // The first picture holds what partial repaints left behind. update() then marks the whole
        // window, so an area that a change failed to mark shows up as a difference.
        const QImage shown = picture();
        window().update();
        EXPECT_TRUE(shown == picture());
    }
};

TEST_F(DisplayTest, TheStageFitsAnyWindow)
{
    stage().add<Shape>("area", stageArea, rgb(red));
    // The height limits the scale: the stage becomes 400 by 300, and the remaining 200 of the
    // width are split into margins of 100.
    resizeWindow({600, 300});
    EXPECT_EQ(stage().viewTransform().mapRect(stageArea), QRectF(100, 0, 400, 300));
    EXPECT_EQ(pixel({4, 4}), red);
    // Left of the stage, in the margin, where the ground colour shows.
    EXPECT_EQ(pixel({-10, 4}), ground);

    test::EventLog events;
    events.listen(stage(), {event::resize, event::fullScreen});
    stage().setScaleMode(Stage::ScaleMode::NoScale);
    // Without scaling the stage takes the window's size, while the middle of the original area
    // stays in the middle of the window, at (300, 150).
    EXPECT_EQ(stage().stageSize(), QSizeF(600, 300));
    EXPECT_EQ(stage().viewTransform().map(stageArea.center()), QPointF(300, 150));
    EXPECT_THAT(events.take(), testing::ElementsAre("resize"));

    stage().setFullScreen(true);
    wait(0ms);
    EXPECT_TRUE(window().isFullScreen());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(window().isFullScreen());
    // One event for entering full screen and one for leaving it with Escape.
    EXPECT_THAT(events.take(), testing::Contains("fullScreen").Times(2));
}

TEST_F(DisplayTest, ChildrenStackAndConvertCoordinates)
{
    const auto group = stage().add<Container>("group");
    const auto lower = group->add<Shape>("lower", QRectF(0, 0, 50, 50), rgb(red));
    group->add<Shape>("upper", QRectF(25, 25, 50, 50), rgb(blue));
    group->setPosition(100, 100);
    group->setScale(2);

    // The children together span 0 to 75, which the scale of 2 makes 150. The way back divides:
    // (120 - 100) / 2 = 10 and (140 - 100) / 2 = 20.
    EXPECT_EQ(group->stageBounds(), QRectF(100, 100, 150, 150));
    EXPECT_EQ(lower->stageToLocal({120, 140}), QPointF(10, 20));
    // This is (37.5, 37.5) inside the group, where both squares lie, so the colour tells which one
    // is on top.
    EXPECT_EQ(pixel({175, 175}), blue);
    // Adding a child that is already there moves it to the top.
    group->addChild(lower);
    EXPECT_EQ(pixel({175, 175}), red);
    EXPECT_THROW(group->addChild(group), ContractError);
}

TEST_F(DisplayTest, AMaskShowsOnlyWhatItCoversAndMayChange)
{
    const auto sheet = stage().add<Shape>("sheet", QRectF(0, 0, 200, 100), rgb(red));
    const auto mask = std::make_shared<Container>();
    mask->add<Shape>("first", QRectF(0, 0, 60, 100), Qt::black);
    mask->add<Shape>("second", QRectF(40, 0, 60, 100), Qt::black);
    sheet->setMask(mask);
    // Both mask shapes cover x = 50. Their overlap must add up and not cancel out.
    EXPECT_EQ(pixel({50, 50}), red);
    EXPECT_EQ(pixel({150, 50}), ground);

    // The second shape remains and covers 40 to 100, so x = 20 is now hidden.
    mask->removeChildAt(0);
    EXPECT_EQ(pixel({20, 50}), ground);
    // An empty mask hides everything. It does not act like having no mask.
    mask->removeAllChildren();
    EXPECT_EQ(pixel({80, 50}), ground);
}

TEST_F(DisplayTest, FiltersGlowAndRecolour)
{
    const auto box = stage().add<Shape>("box", QRectF(100, 100, 50, 50), rgb(blue));
    box->setFilters({GlowFilter{.color = red, .blur = 8, .strength = 4}});
    EXPECT_EQ(pixel({125, 125}), blue);
    // One pixel left of the box, where the glow alone can put colour.
    EXPECT_EQ(pixel({99, 125}), red);

    // The new list replaces the old one, so the glow is gone and the pixel beside the box is
    // ground again.
    box->setFilters({ColorFilter{.saturation = 0}});
    EXPECT_EQ(pixel({125, 125}), 0x272727U);
    EXPECT_EQ(pixel({99, 125}), ground);
}

TEST_F(DisplayTest, EveryChangeRepaintsAllItTouchesAndNothingElsePaints)
{
    // The 4:3 stage fits this window at 733 by 549.75, so edges fall between pixels, where a
    // repaint area rounded too small would leave traces.
    resizeWindow({733, 571});
    const auto group = stage().add<Container>("group");
    const auto picture = group->add<Artwork>("picture", u"tavin"_s);
    const auto emoji = group->add<Emoji>("emoji", u"🐭"_s, 60);
    const auto text = group->add<TextField>("text", u"jÄg"_s, TextFormat{.size = 40});
    ASSERT_TRUE(picture->isValid());

    // The changes build on one another: the picture is mirrored while the group still glows, and
    // the group stays cached from the seventh change on, so later ones must also get through its
    // cache.
    const std::function<void()> changes[] = {
        [&] { group->setPosition(130.3, 80.7); },
        [&] { emoji->setRotation(30); },
        [&] { text->setText(u"j"_s); },
        [&] { group->setFilters({GlowFilter{}}); },
        [&] { picture->setScale(-0.7, 0.7); },
        [&] { group->setFilters({}); },
        [&] {
            group->setCached(true);
            group->invalidate();
        },
        [&] { text->setPosition(300, 300); },
        [&] { emoji->setVisible(false); },
        [&] { group->setAlpha(0.5); },
        [&] { picture->removeFromParent(); },
    };
    for (const auto& change : changes) {
        // Lets earlier work finish first, so that the repaint of one change cannot cover for the
        // next.
        wait(0ms);
        change();
        // The pointer difference is the index of the change, which names it in a failure.
        SCOPED_TRACE(&change - changes);
        expectNoStalePixels();
    }

    const int paintings = window().paintCount();
    // Neither call may paint: the position is the same as before, and the emoji has been hidden by
    // an earlier change.
    group->setPosition(group->position());
    emoji->setX(5);
    wait(10s);
    EXPECT_EQ(window().paintCount(), paintings);
}

TEST_F(DisplayTest, AClipPlaysThroughItsLabelledFrames)
{
    const auto clip = stage().add<Clip>("clip");
    clip->addFrame(std::make_shared<Shape>(QRectF(0, 0, 9, 9), rgb(red)));
    clip->addFrame(std::make_shared<Shape>(QRectF(0, 0, 9, 9), rgb(blue)), "blau");
    // The third frame gets no content or label of its own. It still reports "blau", as a label
    // holds until another one follows.
    clip->setTotalFrames(3);
    EXPECT_EQ(pixel({4, 4}), red);

    clip->play();
    wait(framePeriod);
    EXPECT_EQ(pixel({4, 4}), blue);
    wait(framePeriod);
    EXPECT_EQ(clip->currentLabel(), "blau");
    // Three periods after frame 1 the clip has wrapped round to it.
    wait(framePeriod);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Two frames carry the label, and the jump goes to the first of them, frame 2.
    clip->gotoAndStop("blau");
    wait(1s);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_THROW(clip->gotoAndStop("gruen"), ContractError);
}

TEST_F(DisplayTest, PartOfAnObjectIsDrawnIntoAnImage)
{
    Shape shape(QRectF(0, 0, 10, 10), rgb(red));
    shape.setPosition(20, 0);
    // The area starts at x = 15 and the shape at 20, so at scale 4 the shape begins at pixel (20 -
    // 15) * 4 = 20. Pixel 19 is still background.
    const QImage image = drawToImage(shape, {15, 0, 10, 10}, 4, rgb(blue));
    EXPECT_EQ(image.size(), QSize(40, 40));
    EXPECT_EQ(image.pixelColor(19, 20), rgb(blue));
    EXPECT_EQ(image.pixelColor(20, 20), rgb(red));
}

TEST_F(DisplayTest, DamagedPicturesAreReported)
{
    stage().add<Artwork>("picture", u"tavin"_s);
    const QImage sample = picture();
    // Must be read before the application directory changes, because app: addresses lead to the
    // temporary folder afterwards.
    const QByteArray svg = *files::read(Artwork::urlOf(u"tavin"_s));
    files::setApplicationDirectory(temporaryPath());

    for (const char* format : {"PNG", "JPEG"}) {
        QBuffer file;
        ASSERT_TRUE(sample.save(&file, format));
        const QByteArray whole = file.data();
        // The whole file has to load first. Otherwise a format that cannot be read at all would
        // pass the damage checks below.
        EXPECT_TRUE(Bitmap::load(test::writeFile(temporaryPath(u"whole"_s), whole))) << format;
        for (const QByteArray& bytes : {QByteArray(), whole.first(whole.size() / 2), QByteArray("text")})
            EXPECT_FALSE(Bitmap::load(test::writeFile(temporaryPath(u"damaged"_s), bytes))) << format;
    }
    EXPECT_FALSE(Bitmap::load(u"missing.png"_s));

    for (const QByteArray& bytes : {QByteArray(), svg.first(svg.size() / 2), QByteArray("text")}) {
        test::writeFile(temporaryPath(u"art/damaged.svg"_s), bytes);
        EXPECT_FALSE(Artwork(u"damaged"_s).isValid());
    }
    EXPECT_FALSE(Artwork(u"missing"_s).isValid());
    EXPECT_TRUE(traced(u"Cannot load picture app:/art/missing.svg"_s));
}

} // namespace
} // namespace tavin
