#pragma once

#include "runtime/display/container.h"
#include "runtime/time/timer.h"

#include <optional>

namespace tavin {

namespace event {
/// On a clip whose current frame has changed, by playing or by a jump.
inline constexpr std::string_view frameChanged = "frameChanged";
/// On a playing clip after each step, following frameChanged.
inline constexpr std::string_view enterFrame = "enterFrame";
} // namespace event

/// A container with frames numbered from 1, some with a label. It starts with one frame, stopped.
/// A frame shows the picture added for it, or whatever a subclass arranges in showFrame().
class Clip : public Container {
public:
    /// Adds a child that is visible on one frame only: the first call fills frame 1, the next frame 2.
    /// It goes below the other children.
    void addFrame(std::shared_ptr<DisplayObject> picture, std::string_view label = {});
    void setTotalFrames(int count);
    void setLabel(int frame, std::string_view label);
    /// How long a frame stands while the clip plays. By default one frame of the display.
    void setFrameDuration(Duration duration) { frameDuration_ = duration; }

    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return currentFrame_; }
    /// The label of the current frame or else of the nearest labelled frame before it.
    std::string_view currentLabel() const;
    std::optional<int> frameOf(std::string_view label) const;

    /// After the last frame comes the first.
    void play();
    void stop() { ticker_.stop(); }
    bool isPlaying() const { return ticker_.isRunning(); }

    /// A number outside the clip counts as its nearest end. An unknown label is a ContractError.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void nextFrame() { gotoAndStop(currentFrame_ + 1); }

protected:
    virtual void showFrame(int /*frame*/) {}

private:
    void moveTo(int frame);
    void step();

    int totalFrames_ = 1;
    int currentFrame_ = 1;
    Duration frameDuration_ = framePeriod;
    std::map<int, std::string> labels_;
    Children pictures_;
    Timer ticker_;
};

} // namespace tavin
