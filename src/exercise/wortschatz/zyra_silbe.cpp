/*
 * Finds a syllable's row in one table shared by the whole program and loads its recordings on
 * request. The table must be installed before the first object is made, since both the constructor
 * and the lookup go through requireTable(), which throws while it is unset.
 */
#include "exercise/wortschatz/zyra_silbe.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "text/literals.h"

namespace tavin {

namespace {

struct InstalledSyllables {
    // Unset and empty differ: without a table a lookup throws, with an empty one it answers a
    // substitute.
    std::optional<Silbentabelle> tabelle;
};

const Silbentabelle& requireTable()
{
    if (!ZyraSilbe::korvelDatenbank()) {
        throw ContractError(u"korvelDatenbank in ZyraSilbe nicht gesetzt. "
                            u"Statisch setzen über ZyraSilbe.setKorvelDatenbank();"_s);
    }
    return *ZyraSilbe::korvelDatenbank();
}

} // namespace

std::optional<Silbentabelle>& ZyraSilbe::korvelDatenbank()
{
    return classWide<InstalledSyllables>().tabelle;
}

void ZyraSilbe::setKorvelDatenbank(std::optional<Silbentabelle> tabelle)
{
    trace(u"setKorvelDatenbankSILBE"_s);
    korvelDatenbank() = std::move(tabelle);
}

ZyraSilbe::Zeile ZyraSilbe::schlageWortNach(const QString& silbe)
{
    const QString gesucht = silbe.toLower();
    for (const Zeile& zeile : requireTable()) {
        // "MA" finds "Ma". A match with a negative double page is passed over, so a later row with
        // the same text can still be the answer.
        if (zeile->inhalt().toLower() == gesucht && zeile->doppelseite() >= 0)
            return zeile;
    }
    trace(u"ERROR: silbe %1 nicht in datenbank gefunden."_s.arg(silbe));
    // The substitute is not added to the table, so each miss makes a new one. Callers never get
    // null.
    return std::make_shared<SilbeKorvel>(silbe, ersatzDoppelseite, false, false);
}

ZyraSilbe::ZyraSilbe(Zeile silbe, const QString& lookupSilbe) : silbe_(std::move(silbe))
{
    // Checked even when a row is passed in and no lookup is needed.
    requireTable();
    if (silbe_)
        return;
    if (lookupSilbe.isEmpty())
        throw ContractError(u"ZyraSilbe kann nicht instanziert werden"_s);
    silbe_ = schlageWortNach(lookupSilbe);
}

QString ZyraSilbe::getSoundPath() const
{
    return mediaStem(u"sound/silben") + u".mp3"_s;
}

QString ZyraSilbe::getSoundPathReduktionssilbe() const
{
    return mediaStem(u"sound/silben") + u"_red.mp3"_s;
}

std::shared_ptr<SoundArray> ZyraSilbe::loadSound()
{
    // sound_ is still null only before the first load, which keeps repeated requests out of the
    // trace.
    if (!sound_)
        trace(u"load sound: "_s + getSoundPath());
    return loadOnce(sound_, {getSoundPath()});
}

std::shared_ptr<SoundArray> ZyraSilbe::loadSoundReduktionssilbe()
{
    // Kept apart from sound_, so both forms can be loaded side by side.
    return loadOnce(soundReduktion_, {getSoundPathReduktionssilbe()});
}

} // namespace tavin
