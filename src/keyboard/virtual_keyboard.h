#pragma once

#include "keyboard/keyboard_layouts.h"
#include "keyboard/stage_lift.h"
#include "runtime/text/text_input.h"

namespace tavin {

class Caret;
class KeyBoardUI;
struct KeyBoardEvent;
struct PointerEvent;

/// The German on-screen keyboard of the tablets. There is one for the whole run.
///
/// Bound to an input, it slides in from the bottom, lifts the stage's content so that the input stays in
/// view, and types at the end of the text (see typeKey()). It leaves on its close key, on a click beside
/// both the keyboard and the input, and on hide().
class VirtualKeyBoard final : public EventDispatcher, public SoftKeyboard {
public:
    /// The name under which registerClass() offers the one keyboard as a SoftKeyboard.
    static constexpr std::string_view className = "vyk.ui.controls.VirtualKeyBoard";
    /// Sent when the keyboard begins to slide out.
    static constexpr std::string_view closeEvent = "close";

    static VirtualKeyBoard& getInstance();
    static void registerClass();

    /// Does nothing while the keyboard slides, or if `field` is bound already.
    /// Without a type, the layout that was in use comes back.
    void setTarget(TextInput& field, std::optional<KeyBoardType> keyboardType = {});
    void bind(TextInput& field) override { setTarget(field); }
    /// Does nothing unless the keyboard is up and at rest. A keyboard whose input has left the stage by
    /// the end of its slide in leaves at once.
    void hide() override;

    /// From the start of the slide in to the end of the slide out.
    bool isActive() const { return state_ != State::Hidden; }
    bool isMoving() const { return state_ == State::SlidingIn || state_ == State::SlidingOut; }
    TextInput* targetField() const { return targetField_.get(); }
    KeyBoardUI& keyboard() const { return *keyboard_; }

private:
    enum class State { Hidden, SlidingIn, Shown, SlidingOut };

    VirtualKeyBoard();

    void slideIn();
    void slide(double toY, double toAlpha, State after);
    void placeView();
    void resize();
    void scrollToAreaOfInterest();
    void hideIfStageClick(const PointerEvent& click);
    void updateTarget(const KeyBoardEvent& key);
    void dispatchCustom(const KeyBoardEvent& key);

    State state_ = State::Hidden;
    Watch<TextInput> targetField_;
    std::shared_ptr<KeyBoardUI> keyboard_;
    std::shared_ptr<Caret> caret_;
    StageLift lift_;
    Tween slide_;
};

} // namespace tavin
