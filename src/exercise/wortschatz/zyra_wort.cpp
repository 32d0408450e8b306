/*
 * Wraps rows of a class-wide word table and derives the paths of their media from the word's text.
 * A lookup walks the table and makes up a substitute row when nothing fits, so a constructed
 * wrapper holds a row in either case. Pictures and recordings are loaded on request and then kept
 * in the wrapper.
 */
#include "exercise/wortschatz/zyra_wort.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "session/tavin_session.h"
#include "text/literals.h"

namespace tavin {

namespace {

struct InstalledWords {
    std::optional<Worttabelle> tabelle = Worttabelle();
};

const Worttabelle& requireTable()
{
    // Only an unset table is refused. An empty one, the initial state, gets through, and a lookup
    // in it ends with the substitute row.
    if (!ZyraWort::korvelDatenbank()) {
        throw ContractError(
            u"korvelDatenbank in ZyraWort nicht gesetzt. Statisch setzen über ZyraWort.setKorvelDatenbank();"_s);
    }
    return *ZyraWort::korvelDatenbank();
}

} // namespace

std::optional<Worttabelle>& ZyraWort::korvelDatenbank()
{
    return classWide<InstalledWords>().tabelle;
}

void ZyraWort::setKorvelDatenbank(std::optional<Worttabelle> tabelle)
{
    // An empty or unset table may still be replaced, even by nothing, and from then on
    // requireTable() throws.
    if (korvelDatenbank() && !korvelDatenbank()->empty()) {
        trace(u"setKorvelDatenbankWORT already"_s);
        return;
    }
    trace(u"setKorvelDatenbankWORT"_s);
    korvelDatenbank() = std::move(tabelle);
}

ZyraWort::Zeile ZyraWort::schlageWortNach(const QString& wort)
{
    for (const Zeile& zeile : requireTable()) {
        // A row with a negative double page is passed over, so of two rows "Hase" with pages -1
        // and 12 the second is taken.
        if (zeile->inhalt() == wort && zeile->doppelseite() >= 0)
            return zeile;
    }
    trace(u"ERROR: wort %1 nicht in datenbank gefunden."_s.arg(wort));
    trace(u"new"_s);
    return std::make_shared<WortKorvel>(wort, Wortart::Verb, Positionen(), Positionen(), ersatzDoppelseite,
                                        false, false);
}

ZyraWort::ZyraWort(Zeile wort, const QString& lookupWort) : wort_(std::move(wort))
{
    requireTable();
    if (wort_)
        return;
    if (lookupWort.isEmpty())
        throw ContractError(u"ZyraWort kann nicht instanziert werden"_s);
    wort_ = schlageWortNach(lookupWort);
}

QString ZyraWort::getImagePath() const
{
    return mediaStem(u"images") + u".jpg"_s;
}

QString ZyraWort::getSoundPath() const
{
    return mediaStem(u"sound/woerterganz") + u".mp3"_s;
}

QStringList ZyraWort::getSoundSilbiertPathes() const
{
    QStringList paths;
    for (qsizetype silbe = 1; silbe <= wort_->klatschsilben().size(); ++silbe)
        paths << mediaStem(u"sound/woertersilbiert") + u"_%1.mp3"_s.arg(silbe);
    return paths;
}

std::shared_ptr<Bitmap> ZyraWort::loadImage()
{
    if (!image_)
        image_ = Bitmap::load(TavinSession::getAppRootObb(getImagePath()));
    // A failed load is stored as an empty bitmap, which fills the slot, so later calls do not try
    // the file again.
    if (!image_)
        image_ = std::make_shared<Bitmap>();
    return image_;
}

std::shared_ptr<SoundArray> ZyraWort::loadSound()
{
    return loadOnce(sound_, {getSoundPath()});
}

std::shared_ptr<SoundArray> ZyraWort::loadSoundSilbiert()
{
    return loadOnce(soundSilbiert_, getSoundSilbiertPathes());
}

QString ZyraWort::toString() const
{
    return u"<Objekt ZyraWort> DS %1 '%2'"_s.arg(doppelseite()).arg(inhalt());
}

} // namespace tavin
