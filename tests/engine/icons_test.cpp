/*
 * Checks how exercise icons, their tooltip and the page counter answer to the pointer and to
 * calls, by reading glow colours, pixels and positions. The fixture sets one icon of 100 by 100 at
 * (100, 100), so (150, 150) is its centre and (400, 400) is well off it. Its clicks arrive in the
 * log as "mk".
 */
#include "engine/controls/seitenzaehler.h"
#include "engine/controls/tooltip.h"
#include "engine/controls/uebungs_icon.h"
#include "runtime/display/artwork.h"
#include "runtime/display/shape.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;

class Icons : public test::StageTest {
protected:
    Icons()
    {
        stage().graphics().drawRect(stageArea, Qt::white);
        icon->setPosition(100, 100);
        icon->addBild(std::make_shared<Artwork>(u"games/silbenmemo"_s));
        log.listen(*icon, {"mk"});
    }

    // Looks at the first filter only and gives nothing when there is none. std::get throws if that
    // filter is not a glow, so the test fails instead of reading a wrong colour.
    static std::optional<std::uint32_t> glowOf(const DisplayObject& object)
    {
        if (object.filters().empty())
            return {};
        return std::get<GlowFilter>(object.filters().front()).color;
    }

    std::shared_ptr<UebungsIcon> icon = stage().add<UebungsIcon>("icon", QSizeF(100, 100));
    test::EventLog log;
};

TEST_F(Icons, GlowRedUnderThePointerAndReturnToTheirHighlight)
{
    const DisplayObject& picture = find("highlight");
    moveTo({150, 150});
    EXPECT_EQ(glowOf(picture), 0xFF0000);
    moveTo({400, 400});
    EXPECT_EQ(glowOf(picture), std::nullopt);

    icon->setHervorgehoben(true);
    EXPECT_EQ(glowOf(picture), 0x005390);
    moveTo({150, 150});
    // Highlighting the icon again under the pointer must not replace the red. The blue comes back
    // once the pointer leaves.
    icon->setHervorgehoben(true);
    EXPECT_EQ(glowOf(picture), 0xFF0000);
    moveTo({400, 400});
    EXPECT_EQ(glowOf(picture), 0x005390);
}

TEST_F(Icons, WithoutPartsReactAndGlowAsAWholeAndDarkenWithEachCover)
{
    const auto plain = stage().add<Icon>("plain");
    plain->setPosition(300, 300);
    plain->add<Shape>("picture", QRectF(0, 0, 50, 50), Qt::white);
    log.listen(*plain, {"mk"});
    click(*plain);
    EXPECT_THAT(log.take(), ElementsAre("mk"));
    // This icon has no "highlight" part, so the glow sits on the icon itself. It is red because
    // the click left the pointer there.
    EXPECT_EQ(glowOf(*plain), 0xFF0000);

    plain->deaktivieren();
    plain->deaktivieren();
    // Each cover lets three quarters of the light through: 255 * 0.75 * 0.75 is about 143. A
    // single aktivieren() then takes both covers away.
    EXPECT_NEAR(pixel({325, 325}) & 0xFF, 255 * 0.75 * 0.75, 2);
    plain->aktivieren();
    EXPECT_EQ(pixel({325, 325}), 0xFFFFFF);
}

TEST_F(Icons, ShowThePictureOfTheirEdition)
{
    icon->addBild(std::make_shared<Shape>(QRectF(0, 0, 100, 100), Qt::green), "standard_2015");
    EXPECT_NE(pixel({150, 150}), 0x00FF00);
    icon->gotoAndStop("standard_2015");
    EXPECT_EQ(pixel({150, 150}), 0x00FF00);
}

TEST_F(Icons, TooltipFollowsThePointerLeavesItsClickAloneAndKeepsClearOfTheEdge)
{
    const auto tooltip = stage().add<Tooltip>("tooltip");
    icon->setZahl(u"10"_s);
    moveTo({150, 150});
    tooltip->einblenden(Silbentext(u"Sil|ben|-Me|mo"_s));
    EXPECT_EQ(tooltip->position(), QPointF(150, 170));
    savePicture(u"tooltip"_s);

    // The tooltip stands 20 below the pointer, and this click lands 5 below the tooltip's
    // position. The icon must get it all the same.
    click({160, 175});
    EXPECT_THAT(log.take(), ElementsAre("mk"));
    EXPECT_EQ(tooltip->position(), QPointF(160, 195));

    moveTo({760, 300});
    EXPECT_NEAR(tooltip->stageBounds().right(), 795, 0.01);

    tooltip->ausblenden();
    moveTo({300, 100});
    EXPECT_FALSE(isShown("tooltip"));
    // Stays at 300 + 20 from the last move while it showed. Had it still followed the pointer, y
    // would be 120.
    EXPECT_EQ(tooltip->y(), 320);
}

TEST_F(Icons, PageCounterShowsNothingBelowZero)
{
    const auto counter = stage().add<Tavin2Seitenzaehler>("counter");
    log.listen(*counter, {"ebl", "abl"});
    EXPECT_FALSE(isShown("counter"));
    counter->einblenden(-4, 12);
    EXPECT_EQ(find<TextField>("counter/inhalt").text(), u"0/12"_s);
    counter->ausblenden();
    EXPECT_FALSE(isShown("counter"));
    EXPECT_THAT(log.take(), ElementsAre("ebl", "abl"));
}

} // namespace
} // namespace tavin
