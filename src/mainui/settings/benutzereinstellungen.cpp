/*
 * Keeps the active pupil's settings in werte_ and writes them to the storage as one JSON text.
 * Loading first falls back to a fresh record and replaces it only if a readable one is found.
 * Without a storage, changes stay in memory.
 */
#include "mainui/settings/benutzereinstellungen.h"

#include "runtime/core/trace.h"
#include "session/tavin_session.h"
#include "text/literals.h"

namespace tavin {

namespace {

QString parametername()
{
    return u"sharedObjectSettings"_s;
}

} // namespace

void Benutzereinstellungen::saveParameter()
{
    if (StorageConnector* storage = TavinSession::storage())
        storage->setdynamicdataresult(StorageConnector::Parameters{{parametername(), werte_.toJson()}});
}

void Benutzereinstellungen::loadParameter(int letzteSeite)
{
    // Clears the previous pupil's values but keeps the options. fromJson throws before its result
    // is assigned, so an unreadable record leaves exactly this state.
    werte_ = {.optionen = werte_.optionen};

    const StorageConnector* storage = TavinSession::storage();
    if (storage && storage->isPersistent()) {
        const QString text = TavinSession::variablen()->getParam(parametername());
        try {
            // A pupil without a record gets one at once, holding the options now in force.
            if (text.isEmpty())
                saveParameter();
            else
                werte_ = Einstellungen::fromJson(text, letzteSeite);
        } catch (const UnlesbareEinstellungen& fehler) {
            trace(u"E"_s + QString::fromUtf8(fehler.what()));
        }
    }
    dispatch(event::change);
}

void Benutzereinstellungen::setOptionen(const Optionen& optionen)
{
    werte_.optionen = optionen;
    dispatch(event::change);
}

void Benutzereinstellungen::doppelseiteMerken(int nummer)
{
    werte_.doppelseiteAktuell = nummer;
    saveParameter();
}

bool Benutzereinstellungen::dialogShown(const QString& name)
{
    if (!optionen().dialog)
        return true;
    // Must be asked before the name is entered below, or the answer would be true even the first
    // time.
    const bool gezeigt = werte_.allDialogErklaerungShown.contains(name);
    erklaerungMerken(name);
    return gezeigt;
}

void Benutzereinstellungen::erklaerungMerken(const QString& name)
{
    werte_.allDialogErklaerungShown.insert(name);
    saveParameter();
}

QString Benutzereinstellungen::leseschluessel(int seite) const
{
    return QString::number(seite) + (optionen().foerder ? u'f' : u's');
}

} // namespace tavin
