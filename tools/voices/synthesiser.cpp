#include "voices/synthesiser.h"

#include "text/literals.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>

namespace tavin::voices {
namespace {

struct Delivery {
    int wordsPerMinute;
    /// Both from 0 to 100, where 50 is the voice's own.
    int pitch;
    int range;
};

Delivery deliveryOf(Manner manner)
{
    switch (manner) {
    case Manner::Sentence:
        return {135, 50, 55};
    case Manner::Word:
        return {120, 50, 50};
    case Manner::StressedSyllable:
        return {155, 58, 22};
    case Manner::WeakSyllable:
        return {155, 50, 18};
    }
    return {};
}

/// eSpeak breaks a last vowel off at full strength, which sounds cut. A last consonant is faint and short,
/// and would not survive the same fade.
audio::Seconds releaseOf(const audio::Samples& samples)
{
    const auto last = std::span(samples.data).last(std::min(samples.count(20ms), samples.data.size()));
    const audio::Samples ending{.rate = samples.rate, .data = {last.begin(), last.end()}};
    return loudness(ending) > loudness(samples) / 2 ? 40ms : 5ms;
}

/// Recordings are played back to back, so the breath between two sentences has to be part of the first.
audio::Seconds pauseAfter(const QString& text)
{
    if (text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?'))
        return 300ms;
    return text.endsWith(u',') ? 150ms : 0ms;
}

int collect(short* wave, int count, espeak_EVENT* events)
{
    auto& data = *static_cast<std::vector<float>*>(events->user_data);
    for (const short sample : std::span(wave, wave ? count : 0))
        data.push_back(static_cast<float>(sample) / 32768);
    return 0;
}

class Engine {
public:
    static Engine& instance()
    {
        static Engine engine;
        return engine;
    }

    QString phonemesOf(const QByteArray& text)
    {
        const std::scoped_lock lock(mutex_);
        const void* position = text.constData();
        return QString::fromUtf8(espeak_TextToPhonemes(&position, espeakCHARS_UTF8, ' ' << 8));
    }

    audio::Samples synthesise(Voice voice, Delivery delivery, const QByteArray& text)
    {
        const std::scoped_lock lock(mutex_);
        select(voice);
        espeak_SetParameter(espeakRATE, delivery.wordsPerMinute, 0);
        espeak_SetParameter(espeakPITCH, delivery.pitch, 0);
        espeak_SetParameter(espeakRANGE, delivery.range, 0);
        audio::Samples samples{.rate = rate_};
        // Without the pause at the end, the last sound is cut short.
        espeak_Synth(text.constData(), text.size() + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, &samples.data);
        return samples;
    }

private:
    Engine() : rate_(espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT))
    {
        if (rate_ <= 0)
            throw std::runtime_error("eSpeak NG does not start; is its data installed?");
        espeak_SetSynthCallback(collect);
        select(Voice::Sil);
    }

    void select(Voice voice)
    {
        if (voice == voice_)
            return;
        if (espeak_SetVoiceByName(voice == Voice::Sil ? "de+Annie" : "de+m3") != EE_OK)
            throw std::runtime_error("eSpeak NG has no German voice");
        voice_ = voice;
    }

    std::mutex mutex_;
    int rate_;
    std::optional<Voice> voice_;
};

} // namespace

QStringList transcribe(const QString& word)
{
    const QString all = Engine::instance().phonemesOf(word.toUtf8());
    if (all.contains(u'('))
        return {};
    QStringList phonemes = all.split(u' ', Qt::SkipEmptyParts);
    // Pauses and the glides between two vowels are put in again when the phonemes are spoken.
    phonemes.removeIf([](const QString& phoneme) { return phoneme.startsWith(u'_') || phoneme == u";"; });
    return phonemes;
}

audio::Samples speak(const Utterance& utterance)
{
    auto samples =
        Engine::instance().synthesise(utterance.voice, deliveryOf(utterance.manner), utterance.text.toUtf8());
    samples = levelled(trimmed(std::move(samples)));
    if (samples.data.empty())
        return samples;
    samples = faded(samples, 1ms, releaseOf(samples));
    samples.data.resize(samples.data.size() + samples.count(pauseAfter(utterance.text)));
    return samples;
}

} // namespace tavin::voices
