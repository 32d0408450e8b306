#pragma once

#include "runtime/events/event.h"

#include <QPointF>

namespace tavin {

namespace event {
// PointerEvents, from the mouse's main button or the first finger. These four bubble.
inline constexpr std::string_view pointerDown = "pointerDown";
inline constexpr std::string_view pointerUp = "pointerUp";
inline constexpr std::string_view pointerMove = "pointerMove";
/// After pointerUp, if the pointer went down and up on the same object.
inline constexpr std::string_view click = "click";
/// On the pressed object, if the press ended elsewhere or was cut off. Bubbles.
inline constexpr std::string_view releaseOutside = "releaseOutside";
/// On each object that the pointer enters or leaves, counting its children as part of it.
/// They also come when the scene changes under a resting pointer, and when a finger lifts.
inline constexpr std::string_view pointerEnter = "pointerEnter";
inline constexpr std::string_view pointerLeave = "pointerLeave";

inline constexpr std::string_view wheel = "wheel"; ///< A WheelEvent; bubbles.
inline constexpr std::string_view swipe = "swipe"; ///< A SwipeEvent; bubbles.

// KeyEvents, on the object with the focus or else the stage. They bubble.
inline constexpr std::string_view keyDown = "keyDown";
inline constexpr std::string_view keyUp = "keyUp";
/// A TextEvent on an input, before the text goes in. event::change follows.
inline constexpr std::string_view textInput = "textInput";

inline constexpr std::string_view focusIn = "focusIn";   ///< Bubbles.
inline constexpr std::string_view focusOut = "focusOut"; ///< Bubbles.
} // namespace event

/// Key codes. A letter or digit key has the code of its upper-case ASCII character.
namespace key {
inline constexpr int backspace = 8, tab = 9, enter = 13, escape = 27, space = 32;
inline constexpr int pageUp = 33, pageDown = 34, end = 35, home = 36;
inline constexpr int left = 37, up = 38, right = 39, down = 40, del = 46;
inline constexpr int plus = 187, minus = 189;
} // namespace key

struct PointerEvent : Event {
    PointerEvent(std::string_view type, QPointF position, Bubbles bubbles = Bubbles::Yes)
        : Event(type, bubbles), stagePosition(position)
    {
    }

    QPointF stagePosition;
};

struct WheelEvent : PointerEvent {
    WheelEvent(QPointF position, QPoint angle) : PointerEvent(event::wheel, position), angleDelta(angle) {}

    QPoint angleDelta; ///< In eighths of a degree.
};

/// A quick stroke. Its position is where the stroke began.
struct SwipeEvent : PointerEvent {
    SwipeEvent(QPointF start, int x, int y) : PointerEvent(event::swipe, start), offsetX(x), offsetY(y) {}

    int offsetX; ///< +1 to the right, -1 to the left, else 0.
    int offsetY; ///< +1 down, -1 up, else 0.
};

struct KeyEvent : Event {
    KeyEvent(std::string_view type, int key, int character = 0)
        : Event(type, Bubbles::Yes), keyCode(key), charCode(character)
    {
    }

    int keyCode;
    int charCode;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool autoRepeat = false; ///< A held key repeats keyDown; keyUp comes once.

    // Set only for a key of the hardware keyboard.
    int qtKey = 0;
    QString text;
};

} // namespace tavin
