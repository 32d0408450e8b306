#pragma once

#include "audio/samples.h"

#include <QStringList>

/// eSpeak NG. It keeps its state in globals, so calls from several threads take turns.
namespace tavin::voices {

enum class Voice { Sil, Ben };

/// Syllables are spoken on a nearly level tone, so that one after another they join up into words.
enum class Manner { Sentence, Word, StressedSyllable, WeakSyllable };

struct Utterance {
    Voice voice = Voice::Sil;
    Manner manner = Manner::Sentence;
    /// German text, with phonemes in [[double brackets]].
    QString text;

    bool operator==(const Utterance&) const = default;
};

/// The phonemes of a word, one by one; none for a word that eSpeak takes to be of another language.
QStringList transcribe(const QString& word);

/// At even loudness and with no silence at either end. Empty if there is nothing to say.
audio::Samples speak(const Utterance& utterance);

} // namespace tavin::voices
