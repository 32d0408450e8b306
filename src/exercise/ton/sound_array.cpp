/*
 * Plays a list by starting its sounds one at a time: play() starts position 0, and
 * playCompleteHandler() starts the next sound or round, or reports the end. loadcounter_ holds the
 * number of files still outstanding; a play() that comes too early is kept in waitingPlay_ until
 * it reaches 0. Volume and pan pass through the one TonProxy that setTon() names for all lists, so
 * it must be set before anything plays.
 */
#include "exercise/ton/sound_array.h"

#include "engine/canvas/proxies.h"
#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "session/starter_basis.h"
#include "text/literals.h"

namespace tavin {

namespace {

struct PlayingCanvas {
    Watch<TonProxy> ton;
};

// Starts from a zero value, so an empty list gives 0.
template <class Result, class Getter>
Result sumOver(const SoundList& sounds, Getter getter)
{
    Result sum{};
    for (const auto& sound : sounds)
        sum += std::invoke(getter, *sound);
    return sum;
}

} // namespace

void SoundArray::setTon(TonProxy& ton)
{
    // One entry serves the whole program, so a later call also applies to lists that already
    // exist, from their next sound on.
    classWide<PlayingCanvas>().ton = &ton;
}

SoundArray::SoundArray(const QStringList& urls, std::string_view group) : gruppe(group)
{
    // Named with its class because a virtual call in a constructor would not reach an override in
    // a derived class anyway.
    for (const QString& url : urls)
        SoundArray::load(url);
}

SoundArray::SoundArray(const QString& url, std::string_view group) : SoundArray(QStringList{url}, group) {}

void SoundArray::load(const QString& url)
{
    Sound& sound = *sounds_.emplace_back(std::make_shared<Sound>(url));
    // Handlers and counter are in place before load(), so a file that finishes or fails at once is
    // still counted correctly.
    sound.once(event::complete, this, &SoundArray::soundLoaded);
    sound.once(event::failed, this, &SoundArray::soundError);
    ++loadcounter_;
    sound.load();
}

void SoundArray::loadAll(const QStringList& urls)
{
    for (const QString& url : urls)
        load(url);
}

void SoundArray::soundLoaded()
{
    // Failed files count down here too. With three files the counter goes 2, 1, 0, and only the
    // last one gets past this line.
    if (--loadcounter_ > 0)
        return;
    dispatch(event::complete);
    // Read after the event, so a listener that calls close() also drops the waiting play. The
    // exchange empties the slot first, so a request is used once.
    if (const auto waiting = std::exchange(waitingPlay_, std::nullopt))
        play(waiting->loops, waiting->transform);
}

void SoundArray::soundError(const TextEvent& failure)
{
    trace(u"Sound konnte nicht geladen werden. "_s + failure.text);
    soundLoaded();
}

void SoundArray::close()
{
    for (const auto& sound : sounds_)
        sound->close();
    sounds_.clear();
    channel_.reset();
    waitingPlay_.reset();
    loadcounter_ = 0;
    // A sound still running out calls playCompleteHandler() later. With the list empty and no
    // loops left, that call only reports the end.
    playingNum_ = idle;
    playLoops_ = 0;
    mutedOriginalVolume_ = 1;
}

void SoundArray::play(int loops, std::optional<SoundTransform> transform)
{
    if (loadcounter_ > 0) {
        // There is one slot, so a second call during loading replaces the first.
        waitingPlay_ = WaitingPlay{loops, transform};
        return;
    }
    playLoops_ = loops;
    // An empty list has no position 0, and playSingle() would throw for it.
    if (sounds_.empty())
        dispatch(event::soundComplete);
    else
        playSingle(0, true, transform);
}

void SoundArray::playSingle(int num, bool playArrayToEnd, std::optional<SoundTransform> transform, int loops)
{
    // Ends the previous sound and its stage listener first, so the listener added below is
    // registered only once.
    stopAll();
    // Silent mode is asked before the position, so a wrong position throws only when sound is on.
    if (StarterBasis::values().noTon) {
        dispatch(event::soundComplete);
        return;
    }
    if (num < 0 || num >= count())
        throw ContractError(u"SoundArray: there is no sound at position %1"_s.arg(num));
    const TonProxy* ton = classWide<PlayingCanvas>().ton.get();
    if (!ton)
        throw ContractError(u"SoundArray: call SoundArray::setTon() before anything plays"_s);

    stage().on(event::deactivate, this, &SoundArray::stopAll);
    // Has to come before the volume and pan are worked out for this sound.
    if (transform)
        setSoundTransform(*transform);
    playArrayToEnd_ = playArrayToEnd;
    playingNum_ = num;
    channel_ = sounds_[num]->play(
        {ton->lautstaerke(transform_.volume, gruppe), ton->panorama(transform_.pan, gruppe)}, loops);
    if (channel_)
        channel_->once(event::soundComplete, this, &SoundArray::playCompleteHandler);
    else
        skip_.start(0ms, [this] { playCompleteHandler(); });
}

// With two sounds and playLoops_ at 1, the positions are 0, 1, then 0, 1 again with playLoops_ at
// 0, then the end. The follow-up calls pass no transform, so the list keeps its own.
void SoundArray::playCompleteHandler()
{
    if (playArrayToEnd_ && playingNum_ + 1 < count()) {
        playSingle(playingNum_ + 1, true);
    } else if (playArrayToEnd_ && playLoops_ > 0 && !sounds_.empty()) {
        --playLoops_;
        playSingle(0, true);
    } else {
        // Cleared before the event, so a listener finds isplaying() false and can start the list
        // again.
        playingNum_ = idle;
        dispatch(event::soundComplete);
    }
}

void SoundArray::stopAll()
{
    stage().off(event::deactivate, this, &SoundArray::stopAll);
    // A skipped sound has no channel, so its pending step must be cancelled separately or the list
    // would go on.
    skip_.stop();
    if (const auto channel = std::exchange(channel_, nullptr))
        channel->stop();
}

void SoundArray::setSoundTransform(SoundTransform transform)
{
    transform_ = transform;
    mutedOriginalVolume_ = transform.volume;
    // Applies the mute state again. Setting volume 0.5 on a muted list leaves 0 in transform_, and
    // unmuting brings back 0.5.
    setMute(muted_);
}

void SoundArray::setMute(bool mute)
{
    muted_ = mute;
    transform_.volume = mute ? 0 : mutedOriginalVolume_;
}

Duration SoundArray::length() const
{
    return sumOver<Duration>(sounds_, &Sound::length);
}

qint64 SoundArray::bytesLoaded() const
{
    return sumOver<qint64>(sounds_, &Sound::bytesLoaded);
}

qint64 SoundArray::bytesTotal() const
{
    return sumOver<qint64>(sounds_, &Sound::bytesTotal);
}

void SoundArray::id3() const
{
    throw ContractError(u"noch nicht implementiert für SoundArray"_s);
}

} // namespace tavin
