/*
 * Tests the buttons of the engine for the events they send, the states they go through and the
 * looks they have. Buttons are placed in a container on the stage, the log listens on that
 * container or on the button, and pictures of the button are compared with each other instead of
 * with stored images. The last test creates the symbols of the design by name and checks that
 * their pictures and sounds can be loaded.
 */
#include "engine/controls/button_symbols.h"
#include "engine/frames/design_symbols.h"
#include "runtime/display/artwork.h"
#include "runtime/display/clip.h"
#include "runtime/display/shape.h"
#include "runtime/modules/class_registry.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public test::StageTest {
protected:
    QImage pictureOf(const DisplayObject& object) { return picture().copy(object.stageBounds().toRect()); }

    std::shared_ptr<Container> parent = stage().add<Container>("parent");
    test::EventLog log;
};

TEST_F(Buttons, TakeTheirShortNameFromTheSymbolName)
{
    using enum Schaltflaeche::Art;
    // A short name is found only if the symbol name has the expected beginning and end and matches
    // the kind of button. The third case names a Drucktaster but is made as a Schaltflaeche, the
    // fourth ends in "_btn2", and the fifth has neither prefix nor ending: these get an empty
    // name.
    const struct {
        std::string_view symbol;
        Schaltflaeche::Art art;
        std::string_view typ;
        std::string_view name;
    } cases[] = {
        {"Tavin2DrucktasterSilbierungAbcd_btn", Drucktaster, "dt", "sib"},
        {"Tavin2SchaltflaecheLogoNono_btn", Schaltflaeche, "sf", "lg"},
        {"Tavin2DrucktasterOkPomu_btn", Schaltflaeche, "sf", ""},
        {"Tavin2DrucktasterOkPomu_btn2", Drucktaster, "dt", ""},
        {"seiteWeiterBtn", Drucktaster, "dt", ""},
    };
    for (const auto& [symbol, art, typ, name] : cases) {
        // The namespace is needed because `using enum` brings in an enumerator called
        // Schaltflaeche, which hides the class of that name.
        const tavin::Schaltflaeche button(symbol, {.up = std::make_shared<Shape>()}, art);
        EXPECT_EQ(button.ereignisTyp(), typ) << symbol;
        EXPECT_EQ(button.ereignisName(), name) << symbol;
    }
}

TEST_F(Buttons, TwoStatesReportOnAndOffAfterTheClick)
{
    const auto ton = addDrucktaster(*parent, "ton", symbol::ton, {100, 100});
    log.listen(*parent, {"dt", "dt.tn", "dt.tn.1", "dt.tn.2", "dt.tn.an", "dt.tn.au"});
    log.listen(*ton, {"1", "2", "an", "au"}, "button:");

    click(*ton);
    // The click itself is reported first, then the new state by number and by name, each at the
    // button before its parent. State 2 is off, state 1 is on.
    EXPECT_THAT(log.take(), ElementsAre("dt", "dt.tn", "button:2", "dt.tn.2", "button:au", "dt.tn.au"));
    EXPECT_TRUE(ton->istAus());

    // The second call changes nothing, so only one set of events follows.
    ton->setAus(false);
    ton->setAus(false);
    EXPECT_THAT(log.take(), ElementsAre("button:1", "dt.tn.1", "button:an", "dt.tn.an"));
}

TEST_F(Buttons, VolumeShowsEachOfItsFiveStatesAndWraps)
{
    const auto volume = addDrucktaster(*parent, "volume", symbol::lautstaerke, {100, 100});
    // The pointer rests on the button from the start. Otherwise the first picture would lack the
    // look for the mouse being over it and could not match the one after the fifth click.
    moveTo(centreOf("volume"));
    std::vector<QImage> looks;
    for (int state = 1; state <= 5; ++state) {
        EXPECT_EQ(volume->zustand(), state);
        EXPECT_THAT(looks, testing::Not(testing::Contains(pictureOf(*volume))));
        looks.push_back(pictureOf(*volume));
        click(*volume);
    }
    EXPECT_EQ(pictureOf(*volume), looks.front());

    log.listen(*parent, {"dt.ls.0", "dt.ls.1", "dt.ls.2", "dt.ls.4", "dt.ls.6"});
    // The button is back in state 1 after five clicks. 0 and 6 lie outside its five states and 1
    // is the current one, so none of them is reported; nor does setAus do anything to a button
    // with five states.
    for (const int ignored : {0, 1, 6})
        volume->setZustand(ignored);
    volume->setAus(true);
    volume->removeFromParent();
    // Set while the button has no parent, so the parent hears nothing. Once it is back, it must
    // show the fourth look, which is `looks[3]`.
    volume->setZustand(4);
    parent->addChild(volume);
    EXPECT_THAT(log.take(), IsEmpty());
    wait(100ms);
    EXPECT_EQ(pictureOf(*volume), looks[3]);
}

TEST_F(Buttons, HaveFourLooksAndTakeNoClickWhileDisabled)
{
    const auto ok = addDrucktaster(*parent, "ok", symbol::ok, {100, 100});
    log.listen(*parent, {"dt", "dt.ok"});
    const QImage up = pictureOf(*ok);
    moveTo(centreOf("ok"));
    const QImage over = pictureOf(*ok);
    press(centreOf("ok"));
    const QImage down = pictureOf(*ok);
    // Letting go beside the button makes no click, so the log is still empty after the click on
    // the disabled button as well.
    release({300, 300});
    ok->deaktivieren();
    click(*ok);
    const QImage disabled = pictureOf(*ok);
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_TRUE(up != over && over != down && down != up && disabled != up);

    ok->aktivieren();
    // A finger leaves no pointer resting on the button, so its normal look must return after the
    // tap.
    tap(ok->position() + QPointF(2, 2));
    EXPECT_THAT(log.take(), ElementsAre("dt", "dt.ok"));
    EXPECT_EQ(pictureOf(*ok), up);
    EXPECT_FALSE(ok->hatZustaende());
}

// Walks down the tree of display objects. An artwork answers for itself, a container for its
// children, and whatever is neither passes.
bool allArtworkIsValid(const DisplayObject& object)
{
    if (const auto* artwork = dynamic_cast<const Artwork*>(&object))
        return artwork->isValid();
    const auto* container = dynamic_cast<const Container*>(&object);
    return !container ||
           std::ranges::all_of(container->children(), [](auto& child) { return allArtworkIsValid(*child); });
}

TEST_F(Buttons, EverySymbolOfTheDesignFindsItsFiles)
{
    registerDesignSymbols();
    for (const auto name :
         {symbol::seiteWeiter, symbol::seiteZurueck, symbol::volltext, symbol::hauptmenue, symbol::menue,
          symbol::dialog, symbol::sprecherBen, symbol::sprecherSil, symbol::auswertungsbild}) {
        const auto made = classRegistry().create<DisplayObject>(name);
        EXPECT_TRUE(made && allArtworkIsValid(*made)) << name;
    }
    for (const auto name : {symbol::tonKlick, symbol::tonHauptmenue, symbol::tonFalsch, symbol::tonKorrektur,
                            symbol::tonRichtig})
        EXPECT_GT(classRegistry().create<Sound>(name)->length(), 50ms) << name;
}

} // namespace
} // namespace tavin
