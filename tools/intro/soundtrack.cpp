/*
 * Mixes synthesised notes into a silent track as long as the film, at the times the storyboard
 * gives for the pictures, and levels the result.
 */
#include "intro/soundtrack.h"

#include "audio/synth.h"
#include "intro/storyboard.h"

namespace tavin::intro {

audio::Samples soundtrack()
{
    using namespace audio;
    constexpr int octave = 12;

    Samples track = silence(Seconds(length));
    for (const Word& word : words) {
        for (std::size_t syllable = 0; syllable < word.notes.size(); ++syllable)
            mix(track, marimba(pitch(word.notes[syllable]), Seconds(0.5)), Seconds(word.landsAt(syllable)));
        mix(track, bell(pitch(word.notes[0] + octave), Seconds(0.6)), Seconds(word.joinedAt()), 0.35F);
    }

    // The chord is rolled: its notes start 0.06 s apart from 2.81 s on. Each is shortened by its
    // own start, so they end together at 4.15 s.
    double at = words.back().joinedAt();
    for (const int note : {60, 67, 72, 76, 79, 84}) {
        mix(track, bell(pitch(note), Seconds(length - at - 0.05)), Seconds(at), 0.4F);
        at += 0.06;
    }
    return levelled(std::move(track), 0.8F * speechLoudness);
}

} // namespace tavin::intro
