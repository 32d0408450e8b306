/*
 * Reads and checks sound files and hands their samples to the mixer. load() only tests the file
 * and reports by events, while play() and length() go through decode(), which reads the file
 * itself. A sound holds its samples weakly, so the mixer's voices decide how long they live.
 */
#include "runtime/media/sound.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/media/mixer.h"
#include "runtime/media/sound_file.h"

namespace tavin {
namespace {

struct SoundOutput : EventDispatcher {};

QString reportFailure(const QString& url)
{
    QString reason = u"Cannot load sound "_s + url;
    trace(reason);
    return reason;
}

} // namespace

void SoundChannel::stop()
{
    if (!isPlaying())
        return;
    // The mixer drops its own reference on the way, which may be the last one.
    const auto keptAlive = shared_from_this();
    mixer().stop(*this);
}

void SoundChannel::setTransform(SoundTransform transform)
{
    transform_ = transform;
    if (isPlaying())
        mixer().apply(*this);
}

void Sound::load()
{
    loading_.start(0ms, [this] {
        // A listener may let go of the sound during the dispatches below.
        const auto keptAlive = weak_from_this().lock();
        const auto file = files::read(url_);
        if (!file || !isWholeSoundFile(*file)) {
            dispatch(TextEvent(event::failed, reportFailure(url_)));
            return;
        }
        bytes_ = file->size();
        dispatch(ProgressEvent(event::progress, bytes_, bytes_));
        dispatch(event::complete);
    });
}

Duration Sound::length()
{
    // The length outlasts the samples, so one successful decoding is enough; after a failure the
    // next call tries again.
    if (!length_)
        decode();
    return length_.value_or(0ms);
}

std::shared_ptr<SoundChannel> Sound::play(SoundTransform transform, int loops)
{
    auto samples = decode();
    return samples ? mixer().play(std::move(samples), url_, transform, loops) : nullptr;
}

std::shared_ptr<const Samples> Sound::decode()
{
    // Playings that overlap share one set of samples.
    if (auto samples = samples_.lock())
        return samples;

    const auto file = files::read(url_);
    auto samples = file ? mixer().decode(*file) : nullptr;
    if (!samples) {
        reportFailure(url_);
        return nullptr;
    }
    bytes_ = file->size();
    length_ = samples->length();
    samples_ = samples;
    return samples;
}

void stopAllSounds()
{
    mixer().stopAll();
}

EventDispatcher& soundOutput()
{
    return classWide<SoundOutput>();
}

} // namespace tavin
