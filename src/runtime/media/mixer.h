#pragma once

#include "runtime/media/device_nap.h"
#include "runtime/media/samples.h"
#include "runtime/media/sound.h"

#include <array>

class QByteArray;
struct Mix_Chunk;

namespace tavin {

/// The way to the sound card. Without one, everything plays silently.
///
/// The end of a sound is told by the clock and not by the device, so that no other thread is
/// involved, and reading goes on at its pace whatever the device does.
class Mixer {
public:
    /// The device's buffer, in sample frames: 11.6 ms.
    static constexpr int bufferSize = 512;

    Mixer();
    ~Mixer();

    /// Null unless the bytes are a whole MP3 or WAV file.
    std::shared_ptr<const Samples> decode(const QByteArray& file);

    /// Null if all voices are busy. `url` only names the sound in event::soundStarted.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Samples> samples, const QString& url,
                                       SoundTransform transform, int loops);
    void apply(const SoundChannel& channel) const;
    void stop(SoundChannel& channel);
    void stopAll();

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::unique_ptr<Mix_Chunk> chunk;
        std::shared_ptr<SoundChannel> channel;
        std::shared_ptr<void> awake;
        Timer release;
    };

    void finish(int slot);
    void free(int slot);

    DeviceNap nap_;
    std::array<Voice, 48> voices_;
    bool open_ = false;
};

Mixer& mixer();

} // namespace tavin
