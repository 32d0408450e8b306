#pragma once

#include "runtime/events/event_dispatcher.h"
#include "runtime/time/timer.h"

#include <QString>

#include <optional>

namespace tavin {

struct Samples;

namespace event {
/// On a channel whose sound has played to its end. Not after stop().
inline constexpr std::string_view soundComplete = "soundComplete";
/// A SoundStartedEvent on soundOutput().
inline constexpr std::string_view soundStarted = "soundStarted";
} // namespace event

struct SoundTransform {
    double volume = 1; ///< 0 to 1.
    double pan = 0;    ///< -1 (left) to 1 (right).
};

/// One playing of a sound. It plays on when nobody holds it, and ends on time without a sound card.
class SoundChannel final : public EventDispatcher {
public:
    void stop();
    bool isPlaying() const { return end_.isRunning(); }

    SoundTransform transform() const { return transform_; }
    void setTransform(SoundTransform transform);

private:
    friend class Mixer;

    int slot_ = -1;
    SoundTransform transform_;
    Timer end_;
};

/// An MP3 or WAV file. Making one costs nothing: it is decoded when it is played, and its samples
/// are kept only while it plays.
class Sound final : public EventDispatcher {
public:
    /// A sound without a recording, which cannot be played.
    Sound() = default;
    explicit Sound(QString url) : url_(std::move(url)) {}

    const QString& url() const { return url_; }

    /// Tests the file after the current event, and sends event::progress and event::complete, or
    /// event::failed. play() does not need this.
    void load();
    /// Ends a load() that has not answered yet.
    void close() { loading_.stop(); }
    bool isLoading() const { return loading_.isRunning(); }
    /// Both are 0 until the file has been read.
    qint64 bytesLoaded() const { return bytes_; }
    qint64 bytesTotal() const { return bytes_; }

    /// Zero if the sound cannot be played.
    Duration length();

    /// Plays the sound 1 + `loops` times. Null, with a trace line, if the file is missing or damaged.
    std::shared_ptr<SoundChannel> play(SoundTransform transform = {}, int loops = 0);

private:
    std::shared_ptr<const Samples> decode();

    QString url_;
    qint64 bytes_ = 0;
    std::optional<Duration> length_;
    std::weak_ptr<const Samples> samples_;
    Timer loading_;
};

/// Stops every sound that is playing, in every module.
void stopAllSounds();

struct SoundStartedEvent : Event {
    SoundStartedEvent(QString file, SoundTransform how)
        : Event(event::soundStarted), url(std::move(file)), transform(how)
    {
    }

    QString url;
    SoundTransform transform;
};

/// Announces each sound as it is handed to the mixer.
EventDispatcher& soundOutput();

} // namespace tavin
