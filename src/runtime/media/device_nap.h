#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace tavin {

/// Lets the sound device's thread sleep through silence, of which it would mix 86 buffers a second.
/// The device stays open meanwhile, because opening it again would make the next syllable late.
///
/// The thread sleeps with the mixer's lock in its hand. Whoever calls SDL_mixer must keep it awake.
class DeviceNap {
public:
    /// The thread wakes at once, and stays awake for as long as the result is held.
    /// That must not outlive this object.
    [[nodiscard]] std::shared_ptr<void> keepAwake();

    /// For the device's thread, after each buffer. This is where it sleeps.
    void bufferMixed();

private:
    std::mutex mutex_;
    std::condition_variable needed_;
    int holders_ = 0;
    int silentBuffers_ = 0;
};

} // namespace tavin
