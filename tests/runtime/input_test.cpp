/*
 * Plays mouse, finger and keyboard input into the stage window and checks what objects on the
 * stage make of it. Points are given in stage coordinates, whatever the window's size. The fixture
 * puts one button on the stage and records its pointer events. events.take() hands over what has
 * come in since the last call, so the order of the steps in a test matters.
 */
#include "runtime/display/button.h"
#include "runtime/display/shape.h"
#include "runtime/display/widget_host.h"
#include "runtime/text/text_field.h"
#include "support/stage_test.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavin {
namespace {

using testing::ElementsAre;

class InputTest : public test::StageTest {
protected:
    // The faces differ in colour, so one pixel tells the state: 0x111111 at rest, 0x222222 under
    // the pointer, 0x333333 pressed. The button covers 100 to 150 both ways, with onButton at its
    // middle.
    InputTest()
    {
        const auto face = [](std::uint32_t colour) {
            return std::make_shared<Shape>(QRectF(0, 0, 50, 50), rgb(colour));
        };
        button =
            stage().add<Button>("button", Button::States{face(0x111111), face(0x222222), face(0x333333)});
        button->setPosition(100, 100);
        events.listen(*button,
                      {event::click, event::pointerEnter, event::pointerLeave, event::releaseOutside});
    }

    static constexpr QPointF onButton{125, 125};
    static constexpr QPointF elsewhere{400, 400};
    std::shared_ptr<Button> button;
    test::EventLog events;
};

TEST_F(InputTest, AButtonShowsItsStatesAndClicksInAScaledWindow)
{
    resizeWindow({500, 700});
    EXPECT_EQ(pixel(onButton), 0x111111U);
    moveTo(onButton);
    EXPECT_EQ(pixel(onButton), 0x222222U);
    press(onButton);
    EXPECT_EQ(pixel(onButton), 0x333333U);
    release(onButton);
    EXPECT_THAT(events.take(), ElementsAre("pointerEnter", "click"));

    // The pointer is already on the button, so there is no second pointerEnter. Letting go
    // elsewhere gives releaseOutside in place of a click.
    drag(onButton, elsewhere);
    EXPECT_THAT(events.take(), ElementsAre("pointerLeave", "releaseOutside"));
    EXPECT_EQ(pixel(onButton), 0x111111U);
}

TEST_F(InputTest, AClearCoverTakesThePointerEvenWhileItRests)
{
    moveTo(onButton);
    const auto cover = stage().add<Shape>("cover", stageArea, Qt::black);
    // Fully transparent, yet it still takes the pointer. pointerLeave must come though the mouse
    // does not move, and the click must not reach the button.
    cover->setAlpha(0);
    wait(framePeriod);
    click(onButton);
    EXPECT_THAT(events.take(), ElementsAre("pointerEnter", "pointerLeave"));

    cover->setPointerEnabled(false);
    click(onButton);
    EXPECT_THAT(events.take(), ElementsAre("pointerEnter", "click"));
}

TEST_F(InputTest, AFingerTapsAndSwipes)
{
    stage().enableSwipes();
    std::vector<std::pair<QPointF, int>> swipes;
    stage().on(event::swipe, this,
               [&](const SwipeEvent& made) { swipes.emplace_back(made.stagePosition, made.offsetX); });

    // A finger does not hover, so a single tap brings the enter and the leave along with the
    // click.
    tap(onButton);
    EXPECT_THAT(events.take(), ElementsAre("pointerEnter", "click", "pointerLeave"));
    // A swipe is reported with its starting point and the sign of its way: 110 to the right gives
    // 1, 100 to the left gives -1. A drift of 10 downwards does no harm.
    swipe({10, 300}, {120, 310});
    swipe({150, 300}, {50, 300});
    // The same distance as the first swipe, but held for 2 s, which is too slow to count.
    touch({10, 300});
    wait(2s);
    lift({120, 300});
    EXPECT_THAT(swipes, ElementsAre(std::pair(QPointF(10, 300), 1), std::pair(QPointF(150, 300), -1)));
}

TEST_F(InputTest, ADraggedObjectAlwaysHearsItsRelease)
{
    button->on(event::pointerDown, button.get(), &Button::startDrag);
    button->on(event::pointerUp, button.get(), &Button::stopDrag);
    stage().add<Shape>("above", QRectF(300, 300, 200, 200), Qt::black);

    // Grabbed 25 from its corner, the button ends at 400 - 25 = 375. The shape above covers the
    // point of release, but the button must still hear pointerUp, or it would follow the next
    // move.
    drag(onButton, elsewhere);
    moveTo({0, 0});
    EXPECT_EQ(button->position(), QPointF(375, 375));

    button->setPosition(100, 100);
    press(onButton);
    // A window that loses the focus may not see the release, so this has to end the drag as well.
    deactivate();
    moveTo(elsewhere);
    EXPECT_EQ(button->position(), QPointF(100, 100));
}

TEST_F(InputTest, KeysGoToTheFocusAndBubble)
{
    std::vector<std::pair<EventDispatcher*, int>> heard;
    stage().on(event::keyUp, this,
               [&](const KeyEvent& key) { heard.emplace_back(key.target(), key.keyCode); });

    stage().setFocus(button.get());
    // A click on the empty stage leaves the focus on the button, so Return still has the button as
    // its target and bubbles to the stage.
    click(elsewhere);
    pressKey(Qt::Key_Return);
    // With the focused object gone, keys go to the stage itself.
    button->removeFromParent();
    pressKey(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_THAT(heard, ElementsAre(std::pair(button.get(), key::enter), std::pair(&stage(), key::plus)));
}

TEST_F(InputTest, AnInputFieldIsEditedWithinItsLimit)
{
    const auto field = stage().add<TextField>("field", QSizeF(300, 40), TextFormat{.size = 24});
    field->setInput(true);
    field->setMaxChars(6);
    events.listen(*field, {event::textInput, event::change});

    click("field");
    type(u"Mäu"_s);
    EXPECT_THAT(events.take(), testing::Contains("change").Times(3));
    // Three of the six characters are taken, so "sch" still fits and "en" is dropped.
    type(u"schen"_s);
    EXPECT_EQ(field->text(), u"Mäusch"_s);

    // One unit right of the left edge of the "ä", which puts the caret before it.
    click(field->localToStage(field->characterBox(1)->topLeft() + QPointF(1, 10)));
    EXPECT_EQ(field->caretIndex(), 1);
    // Selects the "ä", which "a" then replaces even though the field is full, giving "Mausch".
    // Backspace at the end removes the "h", and Delete after one step left removes the "c".
    pressKey(Qt::Key_Right, Qt::ShiftModifier);
    type(u"a"_s);
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(field->text(), u"Maus"_s);
}

TEST_F(InputTest, AHostedWidgetGetsClicksAndKeys)
{
    auto form = std::make_unique<QWidget>();
    form->resize(200, 100);
    auto* edit = new QLineEdit(form.get());
    auto* clear = new QPushButton(form.get());
    edit->setGeometry(0, 0, 200, 40);
    clear->setGeometry(0, 50, 200, 40);
    QObject::connect(clear, &QPushButton::clicked, edit, &QLineEdit::clear);
    // The host takes over the form. The form still owns both children, so the plain pointers to
    // them stay usable.
    const auto host = stage().add<WidgetHost>("host", std::move(form));
    host->setPosition(300, 300);
    host->setScale(2);

    click(host->localToStage({100, 20}));
    // Taken after the click, so the typed text has to make the difference and not the focus.
    const QImage empty = picture();
    type(u"Jörg"_s);
    EXPECT_EQ(edit->text(), u"Jörg"_s);
    EXPECT_FALSE(picture() == empty);
    click(host->localToStage({100, 70}));
    EXPECT_EQ(edit->text(), QString());
}

} // namespace
} // namespace tavin
