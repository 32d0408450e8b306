#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/timer.h"

#include <optional>

namespace tavin {

/// Turns what the mouse or a finger does into the pointer events of the display tree.
/// All positions are in stage coordinates.
class PointerTracker {
public:
    explicit PointerTracker(Stage& stage) : stage_(stage) {}

    void move(QPointF position);
    void press(QPointF position);
    void release(QPointF position);
    void turnWheel(QPointF position, QPoint angleDelta);
    /// The pointer has left the window, or the finger has lifted.
    void leave();
    /// The press will see no release, because the window has lost the pointer.
    void cancel();

    /// Looks again, soon, at what lies under the resting pointer.
    void sceneChanged();

    QPointF position() const { return position_; }
    void enableSwipes() { swipes_ = true; }
    void startDrag(DisplayObject& object);
    void stopDrag(const DisplayObject& object);

private:
    struct Press {
        Watch<DisplayObject> target;
        QPointF position;
        Duration time;
    };

    DisplayObject& objectUnderPointer() const;
    DisplayObject& receiver() const;
    void follow(QPointF position);
    void updateHover();
    void updateCursor();
    bool detectSwipe(const Press& press);

    Stage& stage_;
    QPointF position_;
    bool inside_ = false;
    bool swipes_ = false;
    std::optional<Press> press_;
    std::vector<Watch<DisplayObject>> hovered_; ///< From the object under the pointer up to the stage.
    Watch<DisplayObject> dragged_;
    QPointF dragOffset_;
    Timer hoverCheck_;
};

} // namespace tavin
