/*
 * Plays a list of sounds as a chain in which the soundComplete event of one starts the next.
 * abspielen() packs the sounds, the group and the requested levels into a shared Liste. The
 * waiting handler holds that Liste, so the chain goes on even if the caller drops the returned
 * handle.
 */
#include "engine/sound/ton_manager.h"

#include "runtime/core/trace.h"

namespace tavin {

struct TonManager::Liste {
    SoundList sounds;
    std::string gruppe;
    // The levels as requested. Group and master are applied only when a sound starts.
    Pegel wunsch;
    std::shared_ptr<SoundArrayChannel> handle;
};

std::shared_ptr<SoundArrayChannel> TonManager::abspielen(SoundList sounds, std::string_view gruppe,
                                                         double lautstaerke, double panorama)
{
    auto handle = std::make_shared<SoundArrayChannel>(static_cast<int>(sounds.size()));
    naechstenSpielen(std::make_shared<Liste>(
        Liste{std::move(sounds), std::string(gruppe), Pegel(lautstaerke, panorama), handle}));
    return handle;
}

void TonManager::naechstenSpielen(const std::shared_ptr<Liste>& liste)
{
    SoundArrayChannel& handle = *liste->handle;
    // index() counts the sounds started and is thereby the position of the next: with three sounds
    // it is 0 before the first and 3 after the last, which ends the chain. The length test has to
    // stand before the subscript, which would otherwise run past the end; it also covers an empty
    // list.
    if (handle.stopArray() || handle.index() == handle.length() || !liste->sounds[handle.index()])
        return;

    const auto channel =
        liste->sounds[handle.index()]->play({lautstaerke(liste->wunsch.lautstaerke(), liste->gruppe),
                                             panorama(liste->wunsch.panorama(), liste->gruppe)});
    if (!channel) {
        trace(u"ERROR: Wrong Sound Object in Ui37 ap()."_s);
        return;
    }
    handle.setSoundChannel(*channel);
    channel->once(event::soundComplete, this, [this, liste] { naechstenSpielen(liste); });
}

double TonManager::lautstaerke(double wert, std::string_view gruppe) const
{
    const Pegel* pegel = pegelVon(gruppe);
    // The three levels multiply: a request of 0.5 in a group at 0.5 under a master of 0.8 gives
    // 0.2.
    return pegel ? Pegel(wert).lautstaerke() * pegel->lautstaerke() * summe.lautstaerke() : 0;
}

double TonManager::panorama(double wert, std::string_view gruppe) const
{
    const Pegel* pegel = pegelVon(gruppe);
    return pegel ? Pegel(1, wert).panorama() * pegel->panorama() * summe.panorama() : 0;
}

const Pegel* TonManager::pegelVon(std::string_view gruppe) const
{
    if (gruppe == tongruppe::bedienung)
        return &gruppen.bedienung;
    if (gruppe == tongruppe::hintergrund)
        return &gruppen.hintergrund;
    if (gruppe == tongruppe::musik)
        return &gruppen.musik;
    return gruppe == tongruppe::sprache ? &gruppen.sprache : nullptr;
}

} // namespace tavin
