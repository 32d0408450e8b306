/*
 * Slides the one on-screen keyboard in and out of the stage and turns its key events into text in
 * the bound input. setTarget() binds an input and starts the slide in. When a slide ends, the
 * callback in slide() sets the resting state, drops the binding after a slide out and places the
 * keyboard anew. state_ steers all this: no new target is taken while a slide runs, and hide(),
 * which the close key and clicks beside the keyboard also call, works only from Shown.
 */
#include "keyboard/virtual_keyboard.h"

#include "keyboard/caret.h"
#include "keyboard/keyboard_event.h"
#include "keyboard/keyboard_ui.h"
#include "keyboard/typing.h"
#include "runtime/core/class_wide.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "runtime/modules/class_registry.h"
#include "text/literals.h"

#include <cmath>

namespace tavin {

namespace {

/// How far below the stage's bottom edge the keyboard rests while it is away.
constexpr double parkingDepth = 50;

struct Instance {
    std::shared_ptr<VirtualKeyBoard> keyboard;
};

QRectF visibleArea()
{
    // The stage may be larger or smaller than stageArea, and the difference is split evenly
    // between both sides. If stageArea runs from 0 to 600 and the stage is 700 high, the result
    // runs from -50 to 650.
    QRectF area({0, 0}, stage().stageSize());
    area.moveCenter(stageArea.center());
    return area;
}

} // namespace

VirtualKeyBoard& VirtualKeyBoard::getInstance()
{
    std::shared_ptr<VirtualKeyBoard>& instance = classWide<Instance>().keyboard;
    // The constructor is private, which rules out std::make_shared.
    if (!instance)
        instance.reset(new VirtualKeyBoard);
    return *instance;
}

void VirtualKeyBoard::registerClass()
{
    classRegistry().add(className, [] { return shared(getInstance()); });
}

VirtualKeyBoard::VirtualKeyBoard()
    : keyboard_(std::make_shared<KeyBoardUI>()), caret_(std::make_shared<Caret>())
{
    keyboard_->setName("keyboard");
    keyboard_->on(KeyBoardEvent::UPDATE, this, &VirtualKeyBoard::updateTarget);
    keyboard_->on(KeyBoardEvent::CUSTOM, this, &VirtualKeyBoard::dispatchCustom);
    stage().on(event::resize, this, &VirtualKeyBoard::resize);
    stage().on(event::click, this, &VirtualKeyBoard::hideIfStageClick, Phase::Capture);
}

void VirtualKeyBoard::setTarget(TextInput& field, std::optional<KeyBoardType> keyboardType)
{
    if (isMoving() || targetField() == &field)
        return;
    targetField_ = &field;
    if (!field.areaOfInterest) {
        // The area is kept for good, so it is taken as it would be with the content at rest.
        field.areaOfInterest = field.stageBounds().translated(0, lift_.liftOf(field));
    }

    // The layout comes first, because placing, sliding and scrolling all use the keyboard's
    // height.
    keyboard_->build(keyboardType);
    if (isActive())
        placeView();
    else
        slideIn();
    caret_->start();
    caret_->follow(&field);
    scrollToAreaOfInterest();
}

void VirtualKeyBoard::hide()
{
    if (state_ != State::Shown)
        return;
    // Set before closeEvent goes out, so that a listener that calls hide() or setTarget() changes
    // nothing. The binding lasts until the slide has ended.
    state_ = State::SlidingOut;
    lift_.lower();
    slide(visibleArea().bottom() + parkingDepth, 0, State::Hidden);
    caret_->stop();
    dispatch(closeEvent);
}

void VirtualKeyBoard::slideIn()
{
    state_ = State::SlidingIn;
    keyboard_->setPosition(visibleArea().bottomLeft());
    keyboard_->setAlpha(0);
    keyboard_->setVisible(true);
    stage().addChild(keyboard_);
    slide(visibleArea().bottom() - keyboard_->height(), 1, State::Shown);
}

void VirtualKeyBoard::slide(double toY, double toAlpha, State after)
{
    keyboard_->setCached(true);
    // The start values are copied once, so every step is measured from the start of the slide and
    // not from the step before. From 600 to 350, a share of 0.5 gives 475.
    const auto step = [=, this, fromY = keyboard_->y(), fromAlpha = keyboard_->alpha()](double share) {
        keyboard_->setY(std::lerp(fromY, toY, share));
        keyboard_->setAlpha(std::lerp(fromAlpha, toAlpha, share));
    };
    slide_.start({.duration = 500ms, .easing = Easing::QuartOut}, step, [this, after] {
        // Comes first, because isActive() and placeView() below go by the new state.
        state_ = after;
        if (!isActive())
            targetField_ = nullptr;
        keyboard_->setCached(false);
        // A window that is higher than the stage shows the parking place, where no key may take a click.
        keyboard_->setVisible(isActive());
        // The slide aimed at a place worked out at its start. A resize on the way is made good
        // here.
        placeView();
        caret_->follow(targetField());
        // The screen of an input that left while the keyboard came is no longer there to close it.
        if (state_ == State::Shown && !(targetField() && targetField()->isOnStage()))
            hide();
    });
}

void VirtualKeyBoard::placeView()
{
    const QRectF area = visibleArea();
    keyboard_->setPosition(area.left(), area.bottom() + (isActive() ? -keyboard_->height() : parkingDepth));
}

void VirtualKeyBoard::resize()
{
    // Until the first slide in, the keyboard is not on the stage and has no place to correct.
    if (!keyboard_->isOnStage())
        return;
    keyboard_->build();
    placeView();
}

void VirtualKeyBoard::scrollToAreaOfInterest()
{
    const QRectF freeArea = visibleArea().adjusted(0, 0, 0, -keyboard_->height());
    const double distance = targetField_->areaOfInterest->center().y() - freeArea.center().y();
    // Brings the input's centre to the centre of the area above the keyboard, but lifts by no more
    // than the keyboard's height. With a visible area from 0 to 600 and a keyboard of 250, the
    // free centre is 175: an input at 300 is lifted by 125, one at 500 by 250 instead of 325, and
    // one at 100 not at all.
    const int amount = static_cast<int>(std::min(distance, keyboard_->height()));
    if (amount > 0)
        lift_.lift(amount, {keyboard_.get(), caret_.get()}, [this] { caret_->follow(targetField()); });
}

void VirtualKeyBoard::hideIfStageClick(const PointerEvent& click)
{
    const QPointF point = click.stagePosition;
    const TextInput* field = targetField();
    // stageBounds() is where the input is now, while areaOfInterest holds for content at rest. So
    // the point is moved down by the lift: at a lift of 125, a click at 175 is compared as 300.
    const bool onField =
        field && (field->stageBounds().contains(point) ||
                  field->areaOfInterest.value_or(QRectF()).contains(point + QPointF(0, lift_.amount())));
    if (!onField && !keyboard_->stageBounds().contains(point))
        hide();
}

void VirtualKeyBoard::updateTarget(const KeyBoardEvent& key)
{
    if (key.keyText == keytext::close) {
        hide();
    } else if (targetField_) {
        // A listener may drop the input between two of the key's events.
        const std::shared_ptr<TextInput> field = shared(*targetField_);
        typeKey(*field, key.keyText);
        // The binding is asked for again, as a listener may have dropped it while the key was
        // typed.
        caret_->follow(targetField());
    }
}

void VirtualKeyBoard::dispatchCustom(const KeyBoardEvent& key)
{
    // An exception from a listener ends here as a trace, so that one failing custom key does not
    // stop the keyboard.
    try {
        if (targetField_)
            targetField_->dispatch(KeyBoardEvent(key.keyText.toStdString(), key.dataObj));
    } catch (const std::exception& error) {
        trace(u"{custom} event %1 could not be dispatched: %2"_s.arg(key.keyText,
                                                                     QString::fromUtf8(error.what())));
    }
}

} // namespace tavin
