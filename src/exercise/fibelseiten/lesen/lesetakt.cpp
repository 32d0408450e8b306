/*
 * Turns presses and the ends of syllables into calls of one step callback. A press sets holdKey_
 * and asks weiter() for a step; while the channel given to warteAuf() still plays, playNext_ keeps
 * the request, unless debug or ruht is set. When the sound completes, either flag makes
 * playCompleteHandler() ask again.
 */
#include "exercise/fibelseiten/lesen/lesetakt.h"

#include "exercise/leinwand/zyra_leinwand.h"
#include "runtime/display/stage.h"
#include "session/starter_basis.h"

namespace tavin {

Lesetakt::Lesetakt(ZyraLeinwand& leinwand, std::function<void()> schritt)
    : leinwand_(leinwand), schritt_(std::move(schritt))
{
    leinwand.on(event::keyDown, this, &Lesetakt::keyhandler);
    leinwand.on(event::keyUp, this, &Lesetakt::keyhandler);
    if (StarterBasis::useSoftKeyboard()) {
        leinwand.on(event::pointerDown, this, &Lesetakt::druecken);
        leinwand.on(event::pointerUp, this, &Lesetakt::loslassen);
        leinwand.on(event::releaseOutside, this, &Lesetakt::loslassen);
    }

    // The release goes to a dialog or to another program now, and the page would read on by itself.
    leinwand.on(ZyraLeinwand::eingabeDeaktivieren, this, [this] { holdKey_ = playNext_ = false; });
    stage().on(event::deactivate, this, &Lesetakt::loslassen);
}

void Lesetakt::warteAuf(std::shared_ptr<SoundChannel> silbe)
{
    // With debug on, a step may come while the older syllable still plays; its late completion
    // must not reset the new channel.
    if (silbe_)
        silbe_->off(this);
    silbe_ = std::move(silbe);
    silbe_->on(event::soundComplete, this, &Lesetakt::playCompleteHandler);
}

void Lesetakt::keyhandler(const KeyEvent& taste)
{
    if (taste.keyCode != key::space)
        return;
    if (taste.type() == event::keyDown)
        druecken();
    else
        loslassen();
}

void Lesetakt::druecken()
{
    // Repeated keyDown events of a held key find holdKey_ already true and take no step.
    if (leinwand_.istEingabeOffen() && !std::exchange(holdKey_, true))
        weiter();
}

void Lesetakt::weiter()
{
    playNext_ = silbe_ && silbe_->isPlaying() && !debug && !ruht;
    if (!playNext_)
        schritt_();
}

void Lesetakt::playCompleteHandler()
{
    // Cleared before the step, which may hand over the next channel through warteAuf().
    silbe_.reset();
    if (playNext_ || holdKey_)
        weiter();
}

} // namespace tavin
