#pragma once

#include <chrono>
#include <vector>

/// Sound as the build's tools make it. The program itself only plays the finished files.
namespace tavin::audio {

using Seconds = std::chrono::duration<double>;

/// Mono sound between -1 and 1.
struct Samples {
    int rate = 44100;
    std::vector<float> data;

    Seconds duration() const { return Seconds(static_cast<double>(data.size()) / rate); }
    /// How many samples last that long.
    std::size_t count(Seconds time) const;
};

/// The largest amplitude.
float peak(const Samples& samples);
/// The root mean square over the audible stretches; pauses do not lower it.
float loudness(const Samples& samples);

/// The loudness of the voices. Clicks and jingles should stay at or below it.
inline constexpr float speechLoudness = 0.12F;

/// Scaled to that loudness, or to less where the peaks would clip.
Samples levelled(Samples samples, float target = speechLoudness);
/// Without the silence at both ends. The threshold is low enough to keep a soft "h" or "f".
Samples trimmed(Samples samples);
/// With linear ramps at both ends.
Samples faded(Samples samples, Seconds in, Seconds out);
Samples resampled(const Samples& samples, int rate);

/// Adds `sound` to `track` from the time `at`; the track grows as needed and keeps its rate.
void mix(Samples& track, const Samples& sound, Seconds at = {}, float gain = 1);

} // namespace tavin::audio
