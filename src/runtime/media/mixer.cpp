/*
 * Plays decoded samples through SDL_mixer on a fixed set of voices, where a voice's index is also
 * its SDL_mixer channel number. play() fills a free voice and starts a timer for the whole playing
 * time; when that runs out, finish() announces the end and a second timer leads to free(). stop()
 * goes to free() directly. Once the post-mix callback is set, SDL_mixer is called only under a
 * keepAwake() result, because the device's thread may be asleep with SDL_mixer's lock.
 */
#include "runtime/media/mixer.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/trace.h"
#include "runtime/media/sound_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace tavin {
namespace {

/// How long the device may lag behind the clock before the last samples of a sound are taken away.
constexpr Duration deviceLag = 250ms;

bool openDevice(const char* driver)
{
    // Override priority lets the named driver win over one set in the environment.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(Samples::rate, AUDIO_S16SYS, Samples::channels, Mixer::bufferSize, nullptr,
                                0) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    trace(u"Cannot open the sound device: "_s + QString::fromUtf8(SDL_GetError()));
    return false;
}

} // namespace

Mixer::Mixer()
{
    // This has to come before SDL starts, or SDL would install its own handlers for SIGINT and
    // SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The decoders work only while some device is open.
    open_ = openDevice(nullptr) || openDevice("dummy");
    if (!open_)
        return;
    Mix_AllocateChannels(static_cast<int>(voices_.size()));
    Mix_SetPostMix(
        [](void* nap, Uint8* /*buffer*/, int /*size*/) { static_cast<DeviceNap*>(nap)->bufferMixed(); },
        &nap_);
}

Mixer::~Mixer()
{
    // Taken before any voice is freed and held to the end of the body, since closing the device
    // also has to wait for its thread.
    const auto awake = nap_.keepAwake();
    stopAll();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_Quit();
}

std::shared_ptr<const Samples> Mixer::decode(const QByteArray& file)
{
    if (!open_ || !isWholeSoundFile(file))
        return nullptr;
    // Declared before the chunk and so released after it: freeing a chunk takes SDL_mixer's lock
    // too.
    const auto awake = nap_.keepAwake();
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.constData(), static_cast<int>(file.size())), 1),
        Mix_FreeChunk);
    if (!chunk || chunk->alen == 0)
        return nullptr;
    const auto* values = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return std::make_shared<Samples>(Samples{{values, values + chunk->alen / sizeof(std::int16_t)}});
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Samples> samples, const QString& url,
                                          SoundTransform transform, int loops)
{
    const auto voice =
        std::ranges::find_if(voices_, [](const Voice& candidate) { return !candidate.samples; });
    if (voice == voices_.end())
        return nullptr;
    const int slot = static_cast<int>(voice - voices_.begin());
    // SDL_mixer would repeat forever on -1, while the timer below needs a finite length.
    loops = std::max(loops, 0);

    auto channel = std::make_shared<SoundChannel>();
    channel->slot_ = slot;
    channel->transform_ = transform;
    // One second of samples with `loops` 2 ends after 3000 ms. The 64-bit sum keeps the largest
    // int from overflowing.
    channel->end_.start(samples->length() * (std::int64_t{loops} + 1), [this, slot] { finish(slot); });

    // The mixer only reads a chunk's bytes.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->values.data()));
    const auto size = static_cast<Uint32>(samples->values.size() * sizeof(std::int16_t));
    // The leading 0 marks the bytes as not owned by the chunk. They belong to `samples`, which the
    // voice must hold for as long as the chunk can be played.
    voice->chunk = std::make_unique<Mix_Chunk>(Mix_Chunk{0, bytes, size, MIX_MAX_VOLUME});
    voice->samples = std::move(samples);
    voice->channel = channel;
    voice->awake = nap_.keepAwake();
    if (open_) {
        // Volume and panning are set before the start, so that the first buffer already has them.
        apply(*channel);
        Mix_PlayChannel(slot, voice->chunk.get(), loops);
    }
    soundOutput().dispatch(SoundStartedEvent(url, transform));
    return channel;
}

void Mixer::apply(const SoundChannel& channel) const
{
    // A negative slot must not get through, because Mix_Volume takes -1 to mean all channels.
    if (!open_ || channel.slot_ < 0)
        return;
    const auto [volume, pan] = channel.transform_;
    // The side turned towards stays full and only the other fades: pan 0.5 gives 127 on the left
    // and 255 on the right.
    const auto side = [](double share) { return static_cast<Uint8>(std::clamp(share, 0.0, 1.0) * 255); };
    Mix_Volume(channel.slot_, qRound(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    Mix_SetPanning(channel.slot_, side(1 - pan), side(1 + pan));
}

void Mixer::stop(SoundChannel& channel)
{
    channel.end_.stop();
    // Clearing the slot makes a second stop harmless to whichever sound has the voice by then.
    if (const int slot = std::exchange(channel.slot_, -1); slot >= 0)
        free(slot);
}

void Mixer::stopAll()
{
    for (int slot = 0; slot < std::ssize(voices_); ++slot) {
        // The copied pointer keeps the channel alive while free() drops the voice's own. Samples
        // without a channel mean that finish() has run and the voice is waiting for its release.
        if (const auto channel = voices_[slot].channel)
            stop(*channel);
        else if (voices_[slot].samples)
            free(slot);
    }
}

void Mixer::finish(int slot)
{
    Voice& voice = voices_[slot];
    // The local pointer keeps the channel alive through the dispatch. The voice still has its
    // samples, so a listener that plays another sound gets a different voice.
    const auto channel = std::exchange(voice.channel, nullptr);
    channel->slot_ = -1;
    voice.release.start(deviceLag, [this, slot] { free(slot); });
    channel->dispatch(event::soundComplete);
}

void Mixer::free(int slot)
{
    // Halting comes first, because the device's thread may be reading the chunk, and `awake` goes
    // last, because halting needs that thread awake.
    if (open_)
        Mix_HaltChannel(slot);
    Voice& voice = voices_[slot];
    voice.release.stop();
    voice.chunk.reset();
    voice.samples.reset();
    voice.channel.reset();
    voice.awake.reset();
}

Mixer& mixer()
{
    return classWide<Mixer>();
}

} // namespace tavin
