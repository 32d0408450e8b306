#pragma once

#include "runtime/media/sound.h"

namespace tavin {

/// The handle of a list of sounds that play one after another. The list plays on without it.
class SoundArrayChannel {
public:
    explicit SoundArrayChannel(int length) : length_(length) {}

    /// How many sounds of the list have been started.
    int index() const { return index_; }
    int length() const { return length_; }
    bool stopArray() const { return stopArray_; }

    /// The channel of the sound that is playing; null once the list has ended.
    SoundChannel* soundChannel() const { return channel_.get(); }
    /// Counts the next sound as started.
    void setSoundChannel(SoundChannel& channel)
    {
        channel_ = &channel;
        ++index_;
        stopArray_ = false;
    }

    /// Cuts off the sound that is playing, and with it the rest of the list.
    void stop()
    {
        stopArray_ = index_ > 0;
        if (channel_)
            channel_->stop();
    }

private:
    int length_;
    int index_ = 0;
    bool stopArray_ = false;
    Watch<SoundChannel> channel_;
};

} // namespace tavin
