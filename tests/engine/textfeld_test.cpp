/*
 * Checks the wrapper that colours the clapping syllables of a text field in turn blue and red, and
 * reads the syllable bounds back from those colours. wrap() puts it around the fixture's field,
 * and colours() spells the result with one letter per character. Typing goes by the pen colour,
 * which in turn follows the caret, and the log hears when the pen changes.
 */
#include "engine/controls/textfeld.h"
#include "session/starter_basis.h"
#include "support/stage_test.h"
#include "text/farben.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Textfeld::Stift;

class SyllableField : public test::StageTest {
protected:
    SyllableField()
    {
        stage().graphics().drawRect(stageArea, rgb(0xFFFDF6));
        field->setPosition(200, 100);
        field->setInput(true);
    }

    // Called by each test and not by the constructor, so that a test can set the starter's values
    // or keep the field bare until then.
    Textfeld& wrap()
    {
        wrapper.emplace(field).setKlatschsilbierung(true);
        log.listen(*wrapper, {"klatschsilbenblau", "klatschsilbenrot"});
        return *wrapper;
    }

    /// A letter for each character: blue, red or plain.
    std::string colours() const
    {
        std::string letters;
        for (int index = 0; index < field->length(); ++index) {
            const std::uint32_t colour = field->formatAt(index).color;
            letters += colour == Farben::KLATSCHSILBENBLAU  ? 'b'
                       : colour == Farben::KLATSCHSILBENROT ? 'r'
                                                            : '.';
        }
        return letters;
    }

    std::shared_ptr<TextField> field =
        stage().add<TextField>("field", QSizeF(400, 70), TextFormat{.size = 48, .color = 0x123456});
    std::optional<Textfeld> wrapper;
    test::EventLog log;
};

TEST_F(SyllableField, ShowsStretchesAndReadsThemBack)
{
    Textfeld& textfeld = wrap();
    // The pen is red, yet a text that is set begins with blue.
    textfeld.setKlatschsilbenFarbe(Rot);
    // The colour changes at each bar. "Scho|ko|la|de" has bounds at 4, 6 and 8, and all of them
    // can be read back. A bar at the start leaves the blue stretch empty, two bars in one place
    // cancel out, and a bound of 5 lies beyond "Ma". Those three leave a single colour, so no
    // bound comes back.
    const struct {
        Silbentext text;
        std::string colours;
        Positionen readBack;
    } cases[] = {
        {Silbentext(u"Scho|ko|la|de"_s), "bbbbrrbbrr", {4, 6, 8}},
        {Silbentext(u"|Ma"_s), "rr", {}},
        {Silbentext(u"Ma||ma"_s), "bbbb", {}},
        {Silbentext(u"Ma"_s, {}, {5}), "bb", {}},
        {Silbentext(u"To|ma|te"_s), "bbrrbb", {2, 4}},
    };
    for (const auto& row : cases) {
        textfeld.setSilbentext(row.text);
        EXPECT_EQ(colours(), row.colours);
        EXPECT_EQ(textfeld.silbentext(), Silbentext(row.text.inhalt(), {}, row.readBack, {}, false));
    }

    textfeld.setKlatschsilbierung(false);
    EXPECT_EQ(colours(), "......");
    EXPECT_EQ(field->formatAt(0), (TextFormat{.size = 48, .color = 0x123456}));
}

TEST_F(SyllableField, TypedCharactersTakeThePenAndTheCaretTakesItBackFromTheText)
{
    Textfeld& textfeld = wrap();
    click(*field);
    type(u"Ma"_s);
    textfeld.klatschsilbenFarbeWechseln();
    type(u"ma"_s);
    EXPECT_EQ(colours(), "bbrr");
    EXPECT_THAT(log.take(), ElementsAre("klatschsilbenrot"));

    // The caret now stands between the blue "a" and the red "m". Coming there by arrow keeps the
    // pen red, but the Backspace below ends at the same place and turns it blue.
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Left);
    EXPECT_THAT(log.take(), IsEmpty());
    type(u"m"_s);
    EXPECT_EQ(colours(), "bbrrr");
    pressKey(Qt::Key_Backspace);
    EXPECT_THAT(log.take(), ElementsAre("klatschsilbenblau"));

    click(*field);
    EXPECT_THAT(log.take(), ElementsAre("klatschsilbenrot"));
    pressKey(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_THAT(log.take(), ElementsAre("klatschsilbenblau"));
    EXPECT_EQ(colours(), "bbrr");

    // Shift and Home have selected the whole text, so the colour goes to all of it. The pen was
    // blue already, hence no event.
    textfeld.setKlatschsilbenFarbe(Blau);
    EXPECT_EQ(colours(), "bbbb");
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(SyllableField, ARefusedCharacterColoursNothingLater)
{
    Textfeld& textfeld = wrap();
    field->setMaxChars(4);
    textfeld.setSilbentext(Silbentext(u"Mama"_s));
    click(*field);
    pressKey(Qt::Key_Home);
    textfeld.setKlatschsilbenFarbe(Rot);
    // The field is full with four characters and refuses the "x". The red meant for it must not
    // fall on the text when Delete changes the length next.
    type(u"x"_s);
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(colours(), "bbb");
}

TEST_F(SyllableField, OnATouchDeviceOnlyTheOnScreenKeyboardWritesAndDoesSoInThePenColour)
{
    StarterBasis::values().useSoftKeyboard = true;
    Textfeld& textfeld = wrap();
    const auto tapKeys = [this](std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            tap("key_" + name);
            wait(1ms);
        }
    };
    tap("field");
    wait(1s);
    // Comes from the hardware keyboard and must leave no trace in the text.
    type(u"x"_s);
    tapKeys({"shift", "M", "a"});
    textfeld.setKlatschsilbenFarbe(Rot);
    tapKeys({"m", "a"});
    savePicture(u"keyboard_two_colours"_s);
    EXPECT_EQ(textfeld.silbentext().toString(), u"Ma|ma\n"_s);

    // Deleting both red letters puts the caret behind the blue "a", and the pen turns blue with
    // it.
    tapKeys({"del", "del"});
    EXPECT_EQ(colours(), "bb");
    EXPECT_EQ(textfeld.klatschsilbenFarbe(), Blau);
}

} // namespace
} // namespace tavin
