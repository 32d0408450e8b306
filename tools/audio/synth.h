#pragma once

#include "audio/samples.h"

#include <functional>

/// Building blocks for clicks and jingles. Each peaks at about 1, so level the finished mix.
namespace tavin::audio {

/// The frequency in Hz of a MIDI note: 60 is middle C, 69 the A of 440 Hz.
double pitch(int note);

Samples silence(Seconds length);
/// A soft, ringing note that has died away after `length`.
Samples bell(double frequency, Seconds length);
/// A round, wooden note that has died away after `length`.
Samples marimba(double frequency, Seconds length);
/// A pure tone that slides from one frequency to another. Give it an envelope.
Samples glide(double from, double to, Seconds length);
/// Noise that is dull above `cutoff` Hz, the same in every build. Give it an envelope.
Samples noise(double cutoff, Seconds length);

/// Scales each sample by `gain(progress)`, with the progress running from 0 to 1.
Samples enveloped(Samples samples, const std::function<double(double)>& gain);
/// The envelope of something struck: up within `attack`, then dying away to nothing at the end.
Samples struck(Samples samples, Seconds attack = Seconds(0.004));

} // namespace tavin::audio
