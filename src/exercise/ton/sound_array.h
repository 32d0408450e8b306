#pragma once

#include "engine/sound/tongruppen.h"
#include "runtime/media/sound.h"
#include "text/sound_list.h"

#include <QStringList>

namespace tavin {

class TonProxy;

/// Sound files that are played one after the other as if they were one: a word, or its syllables.
///
///     SoundArray::setTon(ton());                       // once in the canvas's init()
///     auto silben = wort->loadSoundSilbiert();
///     silben->on(event::soundComplete, this, &MeinSpiel::weiter);
///     silben->play();
///
/// Events:
/// - event::complete: all files that were asked for have loaded or failed to.
/// - event::soundComplete: playing has come to its end. It comes before play() returns if the list is
///   empty or the program is in silent mode, and never for a list that was stopped.
///
/// A file that is missing or damaged is traced and skipped, so a list always ends.
/// A list stops when the user turns to another program.
class SoundArray : public EventDispatcher {
public:
    /// Names the canvas's `ton()` that gives volume and pan to every list of the program. Lists are silent,
    /// though they still take their time, while that canvas is not the one on screen.
    /// Playing without one is a ContractError.
    static void setTon(TonProxy& ton);

    /// Loading starts at once. `group` is the sound group whose volume applies.
    explicit SoundArray(const QStringList& urls, std::string_view group = tongruppe::sprache);
    explicit SoundArray(const QString& url, std::string_view group = tongruppe::sprache);

    /// Appends to the list, at any time.
    virtual void load(const QString& url);
    virtual void loadAll(const QStringList& urls);
    /// Empties the list. A sound that is playing plays to its end, which still sends event::soundComplete.
    virtual void close();

    /// Plays the whole list from its start, 1 + `loops` times; if files are still loading, as soon as they
    /// have. A given `transform` becomes the list's own, as by setSoundTransform().
    virtual void play(int loops = 0, std::optional<SoundTransform> transform = {});
    /// Plays the sound at position `num` 1 + `loops` times, and with `playArrayToEnd` the rest of the list
    /// after it. A position outside the list is a ContractError.
    virtual void playSingle(int num, bool playArrayToEnd = false,
                            std::optional<SoundTransform> transform = {}, int loops = 0);
    /// Cuts the playing sound off, without an event.
    virtual void stopAll();
    /// True from a start until playing has come to its end or close() runs. stopAll() does not clear it.
    virtual bool isplaying() const { return playingNum_ != idle; }
    /// The position of the sound that was started last; -1 unless isplaying().
    int playingNum() const { return playingNum_; }

    /// The list's own volume and pan. Like muting, a change counts from the next sound on.
    virtual SoundTransform& soundTransform() { return transform_; }
    /// Also sets the volume that unmuting restores. A muted list stays muted.
    virtual void setSoundTransform(SoundTransform transform);
    bool mute() const { return muted_; }
    virtual void setMute(bool mute);

    const SoundList& sounds() const { return sounds_; }
    /// Whether a file is still loading.
    virtual bool isBuffering() const { return loadcounter_ > 0; }
    /// These three are sums over all sounds.
    virtual Duration length() const;
    virtual qint64 bytesLoaded() const;
    virtual qint64 bytesTotal() const;
    /// A list has no tags: always a ContractError.
    virtual void id3() const;

    /// The sound group whose volume and pan apply, "sprache" unless the constructor was told otherwise.
    /// It is read at the start of each sound.
    std::string gruppe;

private:
    static constexpr int idle = -1;

    struct WaitingPlay {
        int loops = 0;
        std::optional<SoundTransform> transform;
    };

    int count() const { return static_cast<int>(sounds_.size()); }
    void soundLoaded();
    void soundError(const TextEvent& failure);
    void playCompleteHandler();

    SoundList sounds_;
    int loadcounter_ = 0;
    std::optional<WaitingPlay> waitingPlay_;

    std::shared_ptr<SoundChannel> channel_;
    /// Stands in for the channel of a sound that could not be played.
    Timer skip_;
    int playingNum_ = idle;
    int playLoops_ = 0;
    bool playArrayToEnd_ = false;

    SoundTransform transform_;
    double mutedOriginalVolume_ = 1;
    bool muted_ = false;
};

} // namespace tavin
