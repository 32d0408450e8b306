// Composes the tune that greets the child on each page menu: a short call, an answer that comes home to
// the keynote, and two soft bass notes. All melody notes are pentatonic, so any call goes with any answer.

#include "audio/mp3.h"
#include "audio/synth.h"
#include "mainui/menus/menues.h"

#include <array>
#include <iostream>

namespace {

using namespace tavin::audio;

struct Note {
    /// Semitones above the keynote.
    int step;
    double beats;
};
using Phrase = std::vector<Note>;

// Seven calls and six answers have no common factor: 42 pages pass before a pair returns.
const std::array<Phrase, 7> calls{{
    {{0, 1}, {4, 1}, {7, 1}, {9, 1}},
    {{7, 1}, {7, 0.5}, {9, 0.5}, {7, 1}, {4, 1}},
    {{0, 0.5}, {2, 0.5}, {4, 1}, {7, 2}},
    {{12, 1}, {9, 0.5}, {7, 0.5}, {9, 2}},
    {{4, 1.5}, {7, 0.5}, {4, 1}, {2, 1}},
    {{-5, 1}, {0, 1}, {4, 0.5}, {2, 0.5}, {7, 1}},
    {{7, 0.5}, {4, 0.5}, {7, 0.5}, {4, 0.5}, {9, 2}},
}};
const std::array<Phrase, 6> answers{{
    {{7, 1}, {2, 1}, {0, 2}},
    {{7, 1}, {9, 1}, {12, 2}},
    {{7, 0.5}, {4, 0.5}, {2, 1}, {0, 2}},
    {{14, 1}, {7, 1}, {12, 2}},
    {{2, 0.5}, {4, 0.5}, {2, 0.5}, {-5, 0.5}, {0, 2}},
    {{2, 0.5}, {4, 0.5}, {7, 0.5}, {9, 0.5}, {12, 2}},
}};
constexpr std::array keynotes{72, 67, 70, 65, 69};
constexpr Seconds beat{0.27};

Samples compose(std::size_t index)
{
    const int keynote = keynotes[index % keynotes.size()];
    const auto instrument = index % 4 < 2 ? marimba : bell;

    Samples tune;
    Seconds time{};
    for (const Phrase& phrase : {calls[index % calls.size()], answers[index % answers.size()]}) {
        for (const Note& note : phrase) {
            mix(tune, instrument(pitch(keynote + note.step), beat * (note.beats + 2)), time);
            time += beat * note.beats;
        }
    }
    for (const auto& [step, start] : {std::pair{-12, 0}, {-17, 4}, {-12, 6}})
        mix(tune, marimba(pitch(keynote + step), beat * 4), beat * start, 0.5F);
    // An explanation may be spoken over it.
    return levelled(std::move(tune), speechLoudness / 2);
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2) {
        std::cerr << "usage: make_jingles <folder>\n";
        return 2;
    }
    // No edition has more pages than the standard one.
    const std::size_t pages = tavin::doppelseiten(tavin::Ausgabe::standard).size();
    for (std::size_t index = 0; index < pages; ++index)
        writeMp3(std::filesystem::path(argv[1]) / (std::to_string(index + 1) + ".mp3"), compose(index));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
