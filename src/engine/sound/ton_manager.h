#pragma once

#include "engine/sound/sound_array_channel.h"
#include "engine/sound/tongruppen.h"
#include "text/sound_list.h"

namespace tavin {

/// Plays recordings one after another in one sound group.
class TonManager : public Object {
public:
    /// Returns at once. The volume is read anew for each recording, so the sidebar's volume button
    /// takes effect in mid-sentence. A recording that is null or cannot be played ends the list.
    std::shared_ptr<SoundArrayChannel> abspielen(SoundList sounds, std::string_view gruppe,
                                                 double lautstaerke = 1, double panorama = 0);

    /// What becomes of a requested value in a group: 0 if there is no such group.
    double lautstaerke(double wert, std::string_view gruppe) const;
    double panorama(double wert, std::string_view gruppe) const;

    Tongruppen gruppen;
    /// The master, which scales all groups.
    Pegel summe;

private:
    struct Liste;

    const Pegel* pegelVon(std::string_view gruppe) const;
    void naechstenSpielen(const std::shared_ptr<Liste>& liste);
};

} // namespace tavin
