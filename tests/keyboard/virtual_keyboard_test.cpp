/*
 * Taps the keys of the on-screen keyboard and checks what reaches the input: the text, the order
 * of events and the position of the page. A click binds a field, the keyboard slides in from
 * below, and the page moves up to keep the field in view. While the keyboard slides it ignores
 * further bindings and hiding, so open() waits until it stands. All tests use the one shared
 * keyboard instance, and tapKeys() clears the list of events before each key.
 */
#include "keyboard/virtual_keyboard.h"

#include "keyboard/keyboard_event.h"
#include "keyboard/keyboard_ui.h"
#include "runtime/events/input_events.h"
#include "runtime/modules/class_registry.h"
#include "runtime/text/text_field.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An input that is no text field, as the teacher's name editor is.
class PlainInput : public TextInput {
public:
    QString text() const override { return text_; }
    void setText(const QString& text) override { text_ = text; }
    int maxChars() const override { return 0; }
    void setSelection(int, int end) override { caret = end; }
    QRectF localBounds() const override { return {0, 0, 10, 10}; }

    int caret = -1;

private:
    void paint(QPainter&) override {}

    QString text_;
};

class KeyboardTest : public test::StageTest {
protected:
    KeyboardTest()
    {
        page->graphics().drawRect(stageArea, rgb(0xDDF0FC));
        for (const std::string_view type : {event::keyDown, event::keyUp}) {
            // Key events are heard on the page, text and change events on the field. All go into
            // one list, which shows their order.
            page->on(type, this, [this](const KeyEvent& key) {
                events.push_back(key.type() + " " + std::to_string(key.keyCode) + " " +
                                 std::to_string(key.charCode) + (key.shift ? " shift" : ""));
            });
        }
    }

    /// A field that a click binds, with its middle at the height `centreY`.
    TextField& addField(double centreY, double width = 300)
    {
        TextField& field = *page->add<TextField>("field", QSizeF(width, 50), TextFormat{.size = 32});
        field.setPosition(100, centreY - 25);
        field.on(event::click, this, [this, &field] { keyboard.bind(field); });
        field.on(event::textInput, this,
                 [this](const TextEvent& typed) { events.push_back(typed.text.toStdString()); });
        field.on(event::change, this, [this] { events.emplace_back("change"); });
        return field;
    }

    void open(const TextField& field)
    {
        // The click binds the field, and 800 ms outlast the slide of keyboard and page.
        click(field);
        wait(800ms);
    }

    /// Answers the events that the last key caused.
    std::vector<std::string> tapKeys(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names) {
            events.clear();
            tap("key_" + name);
            wait(1ms);
        }
        return events;
    }

    DisplayObject* caret() const { return stage().child("cursor").get(); }

    VirtualKeyBoard& keyboard = VirtualKeyBoard::getInstance();
    std::shared_ptr<Container> page = stage().add<Container>("page");
    std::vector<std::string> events;
};

TEST_F(KeyboardTest, TypesWithTheEventsOfAHardwareKeyboard)
{
    TextField& field = addField(300);
    open(field);

    EXPECT_THAT(tapKeys({"del"}), ElementsAre("keyDown 8 8 shift", "change", "keyUp 8 8 shift"));
    tapKeys({"shift"});
    savePicture(u"keyboard_upper"_s);
    // Shift holds for one character: after B the ä comes without it. Two taps on shift cancel out
    // and send nothing. A letter's keyCode is that of its capital, so r gives 82 with the charCode
    // 114, while ä gives 0 for both.
    EXPECT_THAT(tapKeys({"B"}), ElementsAre("keyDown 66 66 shift", "B", "change", "keyUp 66 66 shift"));
    EXPECT_THAT(tapKeys({"ä"}), ElementsAre("keyDown 0 0", "ä", "change", "keyUp 0 0"));
    EXPECT_THAT(tapKeys({"r"}), ElementsAre("keyDown 82 114", "r", "change", "keyUp 82 114"));
    EXPECT_THAT(tapKeys({"space"}), ElementsAre("keyDown 32 32", " ", "change", "keyUp 32 32"));
    EXPECT_THAT(tapKeys({"shift", "shift"}), IsEmpty());
    EXPECT_THAT(tapKeys({"x", "del"}), ElementsAre("keyDown 8 8", "change", "keyUp 8 8"));
    EXPECT_THAT(tapKeys({"shift", "ß", "enter"}), ElementsAre("keyDown 13 13", "keyUp 13 13"));

    EXPECT_EQ(field.text(), u"Bär ß"_s);
    EXPECT_TRUE(keyboard.isActive());
    wait(200ms);
    savePicture(u"keyboard_lower"_s);
}

TEST_F(KeyboardTest, DropsWhatTheFieldHasNoRoomFor)
{
    TextField& field = addField(100);
    field.setMaxChars(2);
    open(field);
    // The letter too many still causes keyDown, change and keyUp, but no text event, and the text
    // stays as it was.
    EXPECT_THAT(tapKeys({"m", "m", "a"}), ElementsAre("keyDown 65 97", "change", "keyUp 65 97"));
    EXPECT_EQ(field.text(), u"mm"_s);

    field.setMaxChars(0);
    // Measured while the text is mm, so the field ends at the second m. The number of characters
    // is now unlimited, and the i is dropped for want of width.
    field.setSize({field.characterBox(1)->right(), 50});
    tapKeys({"del", "m", "i"});
    EXPECT_EQ(field.text(), u"mm"_s);
}

TEST_F(KeyboardTest, LaysItsRowsOutAcrossTheStage)
{
    open(addField(100));
    EXPECT_EQ(keyboard.keyboard().stageBounds(), QRectF(0, 330, 800, 270));
    EXPECT_EQ(find("key_q").stageBounds(), QRectF(25.5, 350, 59, 50));
    EXPECT_EQ(find("key_shift").stageBounds(), QRectF(18, 470, 101, 50));
    EXPECT_EQ(find("key_space").stageBounds(), QRectF(134, 530, 532, 50));

    stage().setScaleMode(Stage::ScaleMode::NoScale);
    resizeWindow({940, 700});
    // Unscaled, the window shows 70 more on either side of the stage and 50 more above and below
    // it. The keyboard therefore starts at -70, and its top is at 650 - 270 = 380.
    EXPECT_EQ(keyboard.keyboard().stageBounds(), QRectF(-70, 380, 940, 270));
    EXPECT_EQ(find("key_space").width(), 630);
}

TEST_F(KeyboardTest, LightsAKeyWhileItIsPressed)
{
    open(addField(100));
    const QPointF spot = centreOf("key_space");
    const std::uint32_t plain = pixel(spot);
    press(spot);
    wait(100ms);
    EXPECT_GT(pixel(spot), plain);
    release(spot);
    wait(100ms);
    EXPECT_EQ(pixel(spot), plain);
}

TEST_F(KeyboardTest, LiftsTheFieldIntoViewAndPutsItBack)
{
    // The keyboard leaves 330 free, and the field is brought to the middle of that, at 165: 300 -
    // 165 = 135. For 500 this would be 335, but the lift stops at the keyboard's height of 270.
    for (const auto& [centreY, lift] : {std::pair{165, 0}, {300, 135}, {500, 270}}) {
        open(addField(centreY));
        EXPECT_EQ(page->y(), -lift);
        tapKeys({"close"});
        wait(800ms);
        EXPECT_EQ(page->y(), 0);
        EXPECT_FALSE(keyboard.isActive());
        EXPECT_EQ(keyboard.targetField(), nullptr);
    }
    // After closing, nothing may be left waiting on the clock, such as the blinking of the caret.
    EXPECT_FALSE(theClock().timeUntilNextJob());
}

TEST_F(KeyboardTest, ContentReturnsExactlyWhenOneMoveCutsAnotherShort)
{
    TextField& first = addField(500);
    TextField& second = addField(400);
    page->setY(7);

    click(first);
    wait(500ms);
    keyboard.hide();
    wait(500ms);
    // The page is still on its way back when the second field is bound. The place to return to
    // must stay 7 and not become the height reached at this moment.
    ASSERT_LT(page->y(), 7);
    open(second);
    EXPECT_NEAR(second.stageBounds().center().y(), 165, 1);

    keyboard.hide();
    wait(800ms);
    EXPECT_EQ(page->y(), 7);
}

TEST_F(KeyboardTest, IgnoresBindingsAndHidingWhileItSlides)
{
    test::EventLog log;
    log.listen(keyboard, {VirtualKeyBoard::closeEvent});
    TextField& first = addField(300);
    TextField& second = addField(400);

    keyboard.hide();
    click(first);
    wait(400ms);
    // The keyboard is still sliding in, so neither the close key nor the new binding counts.
    tapKeys({"close"});
    keyboard.bind(second);
    wait(400ms);
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_EQ(keyboard.targetField(), &first);

    // The click hides the keyboard before the second field hears it.
    open(second);
    EXPECT_THAT(log.take(), ElementsAre("close"));
    EXPECT_FALSE(keyboard.isActive());

    open(first);
    // Once the keyboard stands, a new binding takes effect without another slide. Only the page
    // moves, to 400 - 165 = 235 above its place.
    keyboard.bind(second);
    EXPECT_FALSE(keyboard.isMoving());
    wait(800ms);
    EXPECT_EQ(page->y(), -235);
}

TEST_F(KeyboardTest, LeavesWhenItsInputLeftTheStageWhileItCame)
{
    test::EventLog log;
    log.listen(keyboard, {VirtualKeyBoard::closeEvent});
    TextField& field = addField(300);
    click(field);
    wait(200ms);
    // As a screen that closes under a keyboard still sliding in, which ignores it.
    keyboard.hide();
    page->removeChild(field);
    // On arriving, the keyboard finds its input gone and leaves by itself, with a single close
    // event.
    wait(400ms);
    EXPECT_THAT(log.take(), ElementsAre("close"));
    wait(2s);
    EXPECT_FALSE(keyboard.isActive());
    EXPECT_EQ(page->y(), 0);
    EXPECT_FALSE(theClock().timeUntilNextJob());
}

TEST_F(KeyboardTest, OnlyAClickBesideTheAreaOfInterestClosesItAndTheLayoutLasts)
{
    TextField& field = addField(300);
    field.areaOfInterest = QRectF(0, 200, 800, 200);
    open(field);
    tapKeys({"shift"});

    // The page is lifted by 135, which moves the top of the area from 200 to 65. A click at 70 is
    // inside it, one at 60 is not.
    click(QPointF(700, 70));
    EXPECT_FALSE(keyboard.isMoving());
    click(QPointF(700, 60));
    EXPECT_TRUE(keyboard.isMoving());

    wait(800ms);
    open(field);
    EXPECT_TRUE(isShown("key_Q"));
}

TEST_F(KeyboardTest, CaretBlinksBehindTheLastCharacter)
{
    TextField& field = addField(300);
    field.setDefaultFormat({.size = 32, .align = Align::Center});
    open(field);
    ASSERT_TRUE(caret());
    // The empty field is centred, so x is 100 + 150; y is its top of 275 less the lift of 135.
    EXPECT_EQ(caret()->position(), QPointF(250, 140));
    EXPECT_NEAR(caret()->height(), field.lineHeight(0), 1);

    tapKeys({"o"});
    EXPECT_EQ(caret()->position(), field.localToStage(field.characterBox(0)->topRight()) + QPointF(2, 0));
    const bool lit = caret()->isVisible();
    wait(500ms);
    EXPECT_NE(caret()->isVisible(), lit);

    tapKeys({"shift", "close"});
    // The caret goes as soon as the close key is tapped, without waiting for the keyboard to slide
    // out.
    EXPECT_FALSE(caret());
}

TEST_F(KeyboardTest, ServesAnyInputThroughTheClassRegistryAndOutlivesIt)
{
    VirtualKeyBoard::registerClass();
    auto input = page->add<PlainInput>("input");
    classRegistry().create<SoftKeyboard>("vyk.ui.controls.VirtualKeyBoard")->bind(*input);
    wait(500ms);
    tapKeys({"m", "i", "x", "del", "a"});
    EXPECT_EQ(input->text(), u"mia"_s);
    EXPECT_EQ(input->caret, 3);
    // For an input that is no text field the caret is parked left of the stage.
    EXPECT_EQ(caret()->x(), -300);

    // The test gives up its own pointer while the page removes the input, so the keyboard has to
    // cope with a bound input that is gone.
    page->removeChild(*std::exchange(input, nullptr));
    EXPECT_THAT(tapKeys({"a"}), IsEmpty());
    click(QPointF(400, 100));
    wait(500ms);
    EXPECT_FALSE(keyboard.isActive());
}

TEST_F(KeyboardTest, DigitLayoutsAndCustomKeysReachTheInput)
{
    TextField& field = addField(100);
    keyboard.setTarget(field, KeyBoardType::Numeric);
    wait(500ms);
    EXPECT_THAT(tapKeys({"7"}), ElementsAre("keyDown 55 55 shift", "7", "change", "keyUp 55 55 shift"));
    // A tab sends no text event, only change, yet it lands in the text.
    EXPECT_THAT(tapKeys({"#+=", "tab"}), ElementsAre("keyDown 0 0", "change", "keyUp 0 0"));
    tapKeys({"ABC", "a"});
    EXPECT_EQ(field.text(), u"7\ta"_s);

    // An exception from a listener of a custom key does not escape the keyboard. It is traced with
    // its message, which comes from the data passed along with the key.
    field.on("lupe", this,
             [](const KeyBoardEvent& key) { throw ContractError(key.dataObj.value(u"grund"_s).toString()); });
    keyboard.keyboard().changeLayout(u"{custom}"_s, {{u"type"_s, u"lupe"_s}, {u"grund"_s, u"kaputt"_s}});
    EXPECT_TRUE(traced(u"{custom} event lupe could not be dispatched: kaputt"_s));
}

} // namespace
} // namespace tavin
