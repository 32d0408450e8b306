/*
 * Steps through numbered frames and shows the picture that belongs to the current one. Jumps and
 * timer ticks alike go through moveTo(), which limits the number, switches the pictures, calls
 * showFrame() and then reports frameChanged. If the frame stays the same, it does none of this
 * after the limiting.
 */
#include "runtime/display/clip.h"

#include "runtime/core/errors.h"

#include <algorithm>

namespace tavin {

void Clip::addFrame(std::shared_ptr<DisplayObject> picture, std::string_view label)
{
    pictures_.push_back(picture);
    const int frame = static_cast<int>(pictures_.size());
    // Pictures fill the frames from 1 and raise the total only when they outnumber it: three
    // pictures in a clip set to five frames leave it at five, the last two without a picture.
    totalFrames_ = std::max(totalFrames_, frame);
    if (!label.empty())
        setLabel(frame, label);
    picture->setVisible(frame == currentFrame_);
    addChildAt(std::move(picture), 0);
}

void Clip::setTotalFrames(int count)
{
    totalFrames_ = std::max(count, 1);
    // A shorter clip pulls the current frame back: at frame 8, a count of 5 moves it to 5.
    moveTo(currentFrame_);
}

void Clip::setLabel(int frame, std::string_view label)
{
    labels_[frame] = label;
}

std::string_view Clip::currentLabel() const
{
    // With labels at 1 and 5, frame 3 finds 5 as the later one and steps back to 1. Before the
    // first label the result is empty.
    const auto later = labels_.upper_bound(currentFrame_);
    return later == labels_.begin() ? std::string_view() : std::prev(later)->second;
}

std::optional<int> Clip::frameOf(std::string_view label) const
{
    for (const auto& [frame, known] : labels_) {
        if (known == label)
            return frame;
    }
    return std::nullopt;
}

void Clip::play()
{
    // A clip that is already playing keeps its timer, so a new frame duration counts from the next
    // start.
    if (isPlaying() || totalFrames_ == 1)
        return;
    if (frameDuration_ == framePeriod)
        ticker_.startEveryFrame([this] { step(); });
    else
        ticker_.startRepeating(frameDuration_, [this] { step(); });
}

void Clip::gotoAndStop(int frame)
{
    stop();
    moveTo(frame);
}

void Clip::gotoAndStop(std::string_view label)
{
    const auto frame = frameOf(label);
    if (!frame)
        throw ContractError(u"The clip has no frame labelled "_s + QString::fromUtf8(label));
    gotoAndStop(*frame);
}

void Clip::gotoAndPlay(int frame)
{
    // The timer starts before the move, so a frameChanged handler that calls stop() has the last
    // word.
    play();
    moveTo(frame);
}

void Clip::moveTo(int frame)
{
    frame = std::clamp(frame, 1, totalFrames_);
    if (std::exchange(currentFrame_, frame) == frame)
        return;
    for (int number = 1; const auto& picture : pictures_)
        picture->setVisible(number++ == frame);
    showFrame(frame);
    dispatch(event::frameChanged);
}

void Clip::step()
{
    // A frameChanged handler may drop the last reference, yet enterFrame is still to be sent.
    // weak_from_this() gives null for a clip that is a plain member, where shared_from_this()
    // would throw.
    const auto keptAlive = weak_from_this().lock();
    // Wraps around: of 4 frames, 2 leads to 3, and 4 leads to 4 % 4 + 1 = 1.
    moveTo(currentFrame_ % totalFrames_ + 1);
    dispatch(event::enterFrame);
}

} // namespace tavin
