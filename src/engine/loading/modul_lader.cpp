/*
 * Starts the load of a module or sound and keeps the record's status in step with it. laden()
 * starts a load only while the status is MODUL_SOLL_GELADEN_WERDEN, picks the source by type and
 * hangs handlers on it. Those handlers later take over the result, move the status and dispatch
 * the outcome on the record. A failure puts the status back, so the same record can be loaded
 * again.
 */
#include "engine/loading/modul_lader.h"

#include "runtime/core/trace.h"
#include "session/tavin_session.h"

namespace tavin::ModulLader {
namespace {

using enum Ladeeintrag::Status;

QString urlOf(const QString& ordner)
{
    return ordner.startsWith(u"modul/leinwand") ? TavinSession::getAppRootObb(ordner)
                                                : TavinSession::appRoot() + ordner;
}

/// Lets the record follow a load. `uebernehmen` runs before it counts as loaded.
void verfolgen(EventDispatcher& quelle, Ladeeintrag& ziel, std::function<void()> uebernehmen)
{
    // A retry uses the same ModuleLoader, so the handlers of the failed attempt have to go first,
    // or each event would be handled twice.
    quelle.off(&ziel);
    quelle.on(event::progress, &ziel, [&ziel](const ProgressEvent& stand) {
        ziel.bytesLoaded = stand.bytesLoaded;
        ziel.bytesTotal = stand.bytesTotal;
    });
    quelle.on(event::complete, &ziel, [&ziel, uebernehmen = std::move(uebernehmen)] {
        // By the time modulIstGeladen is sent, its listeners can already read the result from the
        // record.
        uebernehmen();
        ziel.status = MODUL_IST_GELADEN;
        ziel.dispatch(Ladeeintrag::modulIstGeladen);
    });
    quelle.on(event::failed, &ziel, [&ziel] {
        ziel.status = MODUL_SOLL_GELADEN_WERDEN;
        ziel.dispatch(Ladeeintrag::modulIstGescheitert);
    });
}

void modulLaden(const QString& ordner, std::string_view name, Ladeeintrag& ziel, std::string klassenName)
{
    const QString url = urlOf(ordner);
    trace(url + u'/' + QString::fromUtf8(name));
    verfolgen(ziel.datei, ziel, [&ziel, klassenName = std::move(klassenName)] {
        if (klassenName.empty())
            ziel.instanz = ziel.datei.content();
        else
            ziel.klasse = classRegistry().find(klassenName);
        trace(u"Ui6 unload"_s);
        trace(u"Ui6 unload done"_s);
    });
    ziel.datei.load(url, name);
}

} // namespace

void laden(const QString& ordner, std::string_view name, Ladeeintrag& ziel, Typ typ,
           std::string_view klassenName)
{
    if (ziel.status == MODUL_IST_GELADEN)
        return ziel.dispatch(Ladeeintrag::modulIstGeladen);
    if (ziel.status == MODUL_WIRD_GELADEN)
        return;

    // Set before the load starts: a further request in the meantime returns above, and a load that
    // ends at once does not have its final status overwritten.
    ziel.status = MODUL_WIRD_GELADEN;
    const QString pfad = ordner + u'/' + QString::fromUtf8(name);
    trace(u"MODUL"_s + pfad);
    if (typ == Typ::Modul)
        return modulLaden(ordner, name, ziel, std::string(klassenName));

    ziel.ton = std::make_shared<Sound>(TavinSession::appRoot() + pfad + u".mp3"_s);
    // Nothing is left to take over at the end, as ton already points to the sound while it is
    // still loading.
    verfolgen(*ziel.ton, ziel, [] {});
    ziel.ton->load();
}

bool istInstalliert(const QString& ordner, std::string_view name)
{
    return ModuleLoader::find(urlOf(ordner), name).has_value();
}

} // namespace tavin::ModulLader
