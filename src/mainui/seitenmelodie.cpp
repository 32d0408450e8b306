/*
 * Loads a page's jingle into datei_ while the previous one may still sound in kanal_, and
 * exchanges them when the file is complete.
 */
#include "mainui/seitenmelodie.h"

#include "engine/sound/ton_manager.h"
#include "runtime/display/stage.h"
#include "runtime/media/sound.h"
#include "session/tavin_session.h"
#include "text/literals.h"

namespace tavin {

Seitenmelodie::Seitenmelodie(const TonManager& ton) : ton_(ton)
{
    stage().on(event::deactivate, this, &Seitenmelodie::stoppen);
}

void Seitenmelodie::spielen(int seite)
{
    datei_ = std::make_shared<Sound>(TavinSession::appRoot() + u"mp3/jingle/%1.mp3"_s.arg(seite));
    datei_->on(event::complete, this, &Seitenmelodie::geladen);
    datei_->load();
}

void Seitenmelodie::stoppen()
{
    datei_.reset();
    if (kanal_)
        kanal_->stop();
}

void Seitenmelodie::geladen()
{
    // The old jingle is stopped only now, so a file that fails to load does not cut it off.
    if (kanal_)
        kanal_->stop();
    kanal_ = datei_->play({ton_.lautstaerke(1, tongruppe::musik), ton_.panorama(0, tongruppe::musik)});
}

} // namespace tavin
