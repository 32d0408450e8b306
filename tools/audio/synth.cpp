/*
 * Computes struck notes, gliding tones and filtered noise from formulas. A note is a sum of
 * partials, each one a glide with equal ends that struck gives its decay and mix adds at its own
 * gain. Glide and noise first take silence of the right length and then overwrite its samples.
 * Every sound made here has the default rate of Samples.
 */
#include "audio/synth.h"

#include <cmath>
#include <numbers>
#include <random>

namespace tavin::audio {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// One of the tones that make up a note, relative to the note's frequency and length.
struct Partial {
    double ratio;
    double length;
    float gain;
};

Samples note(double frequency, Seconds length, std::initializer_list<Partial> partials)
{
    Samples result;
    for (const Partial& partial : partials) {
        const double own = frequency * partial.ratio;
        // A tone above half the rate would fold back as a wrong, lower one. For a bell at 5000 Hz
        // the partial at 27000 Hz is left out.
        if (own < result.rate / 2.0)
            mix(result, struck(glide(own, own, length * partial.length)), {}, partial.gain);
    }
    return result;
}

} // namespace

double pitch(int note)
{
    // Twelve notes double the frequency: note 60 lies nine below 69, which gives about 261.6 Hz.
    return 440 * std::exp2((note - 69) / 12.0);
}

Samples silence(Seconds length)
{
    Samples result;
    result.data.resize(result.count(length));
    return result;
}

Samples bell(double frequency, Seconds length)
{
    // The gains add up to 1, and the higher partials end sooner, so the note grows duller as it
    // rings.
    return note(frequency, length, {{1, 1, 0.66F}, {2, 0.7, 0.2F}, {3.01, 0.45, 0.09F}, {5.4, 0.2, 0.05F}});
}

Samples marimba(double frequency, Seconds length)
{
    return note(frequency, length, {{1, 1, 0.8F}, {4, 0.25, 0.16F}, {9.9, 0.08, 0.04F}});
}

Samples glide(double from, double to, Seconds length)
{
    Samples result = silence(length);
    // The factor per sample that turns from into to over the whole length; neither may be zero.
    const double growth = std::pow(to / from, 1 / static_cast<double>(result.data.size()));
    double step = turn * from / result.rate;
    double phase = 0;
    for (float& sample : result.data) {
        sample = static_cast<float>(std::sin(phase));
        // Summing the phase keeps the wave unbroken while its frequency changes.
        phase += step;
        step *= growth;
    }
    return result;
}

Samples noise(double cutoff, Seconds length)
{
    Samples result = silence(length);
    // Seeded by default, so each call draws the same sequence.
    std::mt19937 random;
    std::uniform_real_distribution white(-1.0, 1.0);
    const double smoothing = 1 - std::exp(-turn * cutoff / result.rate);
    double once = 0;
    double twice = 0;
    for (float& sample : result.data) {
        once += smoothing * (white(random) - once);
        // A second pass makes the fall above the cutoff twice as steep.
        twice += smoothing * (once - twice);
        sample = static_cast<float>(twice);
    }
    // Loudness cannot exceed the peak, so a target of 1 always meets the ceiling and the noise
    // peaks at 0.9.
    return levelled(std::move(result), 1);
}

Samples enveloped(Samples samples, const std::function<double(double)>& gain)
{
    const auto size = static_cast<double>(samples.data.size());
    for (double i = 0; float& sample : samples.data)
        sample *= static_cast<float>(gain(i++ / size));
    return samples;
}

Samples struck(Samples samples, Seconds attack)
{
    // The exponential alone would stop at about 0.018; the second factor brings it to nothing.
    const auto decay = [](double progress) { return std::exp(-4 * progress) * (1 - progress); };
    return faded(enveloped(std::move(samples), decay), attack, {});
}

} // namespace tavin::audio
