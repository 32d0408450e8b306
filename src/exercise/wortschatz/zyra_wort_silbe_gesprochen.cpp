/*
 * Builds media paths from an item's text and loads its recordings into slots that the derived
 * class owns.
 */
#include "exercise/wortschatz/zyra_wort_silbe_gesprochen.h"

#include "session/tavin_session.h"
#include "text/literals.h"
#include "text/tavin_string.h"

namespace tavin {

std::shared_ptr<SoundArray> ZyraWortSilbeGesprochen::loadOnce(std::shared_ptr<SoundArray>& slot,
                                                              QStringList paths)
{
    // A filled slot is returned without a look at `paths`, so each slot must stay with one set of
    // recordings.
    if (!slot) {
        for (QString& path : paths)
            path = TavinSession::getAppRootObb(path);
        slot = std::make_shared<SoundArray>(paths);
    }
    return slot;
}

QString ZyraWortSilbeGesprochen::mediaStem(QStringView folder) const
{
    return u"assets/datenbank_korvel/%1/%2"_s.arg(folder, TavinString::konvertiereZuDateiname(inhalt()));
}

} // namespace tavin
