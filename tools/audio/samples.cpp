/*
 * Measures, levels, trims, fades, resamples and mixes mono sound. Levelling, trimming and fading
 * work on their own copy and return it, while mix adds into the caller's track. Loudness and peak
 * steer the levelling, peak alone sets the trimming threshold, and mix resamples first so that
 * sounds of different rates can share a track. Sums are not clamped, so a mix may pass 1 until it
 * is levelled.
 */
#include "audio/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tavin::audio {
namespace {

using namespace std::chrono_literals;

double sinc(double x)
{
    // At 0 the quotient would be 0/0; its limit is 1.
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

} // namespace

std::size_t Samples::count(Seconds time) const
{
    // A negative time counts as no samples.
    return static_cast<std::size_t>(std::lround(std::max(time.count(), 0.0) * rate));
}

float peak(const Samples& samples)
{
    float result = 0;
    for (const float sample : samples.data)
        result = std::max(result, std::abs(sample));
    return result;
}

float loudness(const Samples& samples)
{
    const auto block = static_cast<std::ptrdiff_t>(samples.count(20ms));
    std::vector<double> powers;
    for (auto from = samples.data.begin(); from != samples.data.end();) {
        // The last block may be short but is still divided by the full length, so a brief tail
        // weighs less.
        const auto to = from + std::min(block, samples.data.end() - from);
        powers.push_back(std::inner_product(from, to, from, 0.0) / static_cast<double>(block));
        from = to;
    }
    if (powers.empty())
        return 0;
    // A hundredth of the power is a tenth of the amplitude; quieter blocks count as pauses. In
    // pure silence the limit is 0 and no block is dropped, so the result is 0.
    const double audible = std::ranges::max(powers) / 100;
    std::erase_if(powers, [&](double power) { return power < audible; });
    const double sum = std::reduce(powers.begin(), powers.end());
    return static_cast<float>(std::sqrt(sum / static_cast<double>(powers.size())));
}

Samples levelled(Samples samples, float target)
{
    // An MP3 decoder overshoots the peaks a little.
    constexpr float ceiling = 0.9F;
    const float now = loudness(samples);
    if (now == 0)
        return samples;
    // At loudness 0.06 and peak 0.6, a target of 0.12 asks for a gain of 2, but the ceiling allows
    // 1.5, which gives 0.09.
    const float gain = std::min(target / now, ceiling / peak(samples));
    for (float& sample : samples.data)
        sample *= gain;
    return samples;
}

Samples trimmed(Samples samples)
{
    // The floor follows the peak: 0.001 for a peak of 0.5. The comparison is strict, so pure
    // silence is trimmed to nothing.
    const auto audible = [floor = peak(samples) / 500](float sample) { return std::abs(sample) > floor; };
    auto& data = samples.data;
    data.erase(std::find_if(data.rbegin(), data.rend(), audible).base(), data.end());
    data.erase(data.begin(), std::ranges::find_if(data, audible));
    return samples;
}

Samples faded(Samples samples, Seconds in, Seconds out)
{
    // The reverse iterator turns the same rising ramp into a fade-out. The outermost sample
    // becomes 0, and a time of zero changes nothing.
    const auto ramp = [&](auto sample, Seconds time) {
        const std::size_t length = std::min(samples.count(time), samples.data.size());
        for (std::size_t i = 0; i < length; ++i)
            *sample++ *= static_cast<float>(i) / static_cast<float>(length);
    };
    ramp(samples.data.begin(), in);
    ramp(samples.data.rbegin(), out);
    return samples;
}

Samples resampled(const Samples& samples, int rate)
{
    if (rate == samples.rate)
        return samples;
    // A Lanczos filter, widened when going down so that it also removes what the new rate cannot carry.
    constexpr double lobes = 8;
    // Input samples per output sample. From 88200 to 44100 both step and width are 2, so the
    // filter reaches 16 input samples to each side.
    const double step = static_cast<double>(samples.rate) / rate;
    const double width = std::max(step, 1.0);

    Samples result{.rate = rate};
    result.data.resize(result.count(samples.duration()));
    for (std::size_t i = 0; i < result.data.size(); ++i) {
        const double centre = static_cast<double>(i) * step;
        const auto first = static_cast<std::size_t>(std::max(std::ceil(centre - lobes * width), 0.0));
        const auto end = std::min(static_cast<std::size_t>(centre + lobes * width) + 1, samples.data.size());
        double sum = 0;
        for (std::size_t k = first; k < end; ++k) {
            const double x = (static_cast<double>(k) - centre) / width;
            sum += samples.data[k] * sinc(x) * sinc(x / lobes);
        }
        // A filter stretched by the width also sums to about that much more.
        result.data[i] = static_cast<float>(sum / width);
    }
    return result;
}

void mix(Samples& track, const Samples& sound, Seconds at, float gain)
{
    // A copy even at equal rates, so growing the track cannot disturb the sound being added.
    const Samples added = resampled(sound, track.rate);
    std::size_t position = track.count(at);
    track.data.resize(std::max(track.data.size(), position + added.data.size()));
    for (const float sample : added.data)
        track.data[position++] += gain * sample;
}

} // namespace tavin::audio
