// Makes the sounds of the buttons, the sidebar and the evaluation symbol: effects <folder>

#include "audio/mp3.h"
#include "audio/synth.h"
#include "engine/controls/symbole.h"

#include <cmath>
#include <iostream>
#include <numbers>

namespace {

using namespace std::chrono_literals;
using namespace tavin;
using namespace tavin::audio;

using Instrument = Samples (*)(double frequency, Seconds length);

Samples melody(Instrument instrument, std::initializer_list<int> notes, Seconds step, Seconds ring)
{
    Samples track;
    for (Seconds at{}; const int note : notes) {
        mix(track, instrument(pitch(note), ring), at);
        at += step;
    }
    return track;
}

/// A drop on wood.
Samples click()
{
    Samples sound = struck(glide(520, 820, 70ms), 2ms);
    mix(sound, marimba(pitch(79), 90ms), {}, 0.4F);
    return levelled(sound, 0.5F * speechLoudness);
}

/// A breath of air that fits both directions.
Samples slide()
{
    const auto swell = [](double progress) { return std::pow(std::sin(std::numbers::pi * progress), 2); };
    return levelled(enveloped(noise(900, 340ms), swell), 0.25F * speechLoudness);
}

/// Two wooden notes down a minor third, as when a child is called: "look again", not "no".
Samples wrong()
{
    return levelled(melody(marimba, {67, 64}, 170ms, 450ms), 0.65F * speechLoudness);
}

/// Two calm notes up: "this is how it goes".
Samples correction()
{
    return levelled(melody(bell, {67, 72}, 180ms, 600ms), 0.65F * speechLoudness);
}

/// A bright major chord, note by note.
Samples right()
{
    return levelled(melody(bell, {72, 76, 79, 84}, 85ms, 650ms), 0.8F * speechLoudness);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: effects <folder>\n";
        return 2;
    }
    const auto write = [folder = std::filesystem::path(argv[1])](std::string_view name,
                                                                 const Samples& sound) {
        writeMp3(folder / std::string(name).append(".mp3"), sound);
    };
    try {
        write(symbol::tonKlick, click());
        write(symbol::tonHauptmenue, slide());
        write(symbol::tonFalsch, wrong());
        write(symbol::tonKorrektur, correction());
        write(symbol::tonRichtig, right());
    } catch (const std::exception& error) {
        std::cerr << "effects: " << error.what() << '\n';
        return 1;
    }
}
