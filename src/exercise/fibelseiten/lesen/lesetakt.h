#pragma once

#include "runtime/events/input_events.h"
#include "runtime/media/sound.h"

namespace tavin {

class ZyraLeinwand;

/// Decides when a reading step is taken: at a press of the space bar or, on a touch screen, of the canvas,
/// but never before the voice has finished the syllable before. One press is remembered meanwhile, and a
/// held key or finger takes a step after every syllable.
class Lesetakt : public Object {
public:
    /// The canvas must outlive this object.
    Lesetakt(ZyraLeinwand& leinwand, std::function<void()> schritt);

    /// The next step waits until this has been played.
    void warteAuf(std::shared_ptr<SoundChannel> silbe);

    /// Steps do not wait for the voice.
    bool debug = false;
    /// The page is not being read, as while its whole text is shown. A press then goes straight to the step,
    /// which ignores it, and is not kept for the end of the syllable.
    bool ruht = false;

private:
    void keyhandler(const KeyEvent& taste);
    void druecken();
    void loslassen() { holdKey_ = false; }
    void weiter();
    void playCompleteHandler();

    ZyraLeinwand& leinwand_;
    std::function<void()> schritt_;
    std::shared_ptr<SoundChannel> silbe_;
    bool holdKey_ = false;
    bool playNext_ = false;
};

} // namespace tavin
