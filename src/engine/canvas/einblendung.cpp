/*
 * Shows one canvas as a chain of steps, most of them set off by an event that the step before
 * waits for. The cover fades in while the canvas is fetched; once both are done, the canvas is put
 * in place and initialised, the menu bar set up, the cover taken away, the explanation shown if
 * due, and start() called. From leinwandEinsetzen() on, the steps run inside ausfuehren(), which
 * turns an exception into a failure. A failure is kept in fehler_, which blocks the normal steps
 * and leaves only entschuldigen() and aufgeben().
 */
#include "engine/canvas/einblendung.h"

#include "engine/canvas/leinwand.h"
#include "engine/sound/sprechtexte.h"
#include "engine/ui/ui_modul.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"

namespace tavin {

namespace {

/// In seconds. A canvas that takes longer over its init() has broken off on the way.
constexpr double geduld = 10;

} // namespace

// Fetching starts while the cover is still fading in. The listener comes before the fade, so that
// its end cannot be missed.
void Einblendung::abdecken()
{
    Ebene& menue = *ui_.ebenen().menue;
    menue.once(Ebene::blendeReinBeendet, this, &Einblendung::aufLeinwandWarten);
    menue.blendeRein(manager_.blende.rein, Ebene::Danach::Stehenlassen, manager_.blende.farbe);
    leinwandBeschaffen();
}

void Einblendung::leinwandBeschaffen()
{
    // A canvas that is already there gives no ladenBeendet, only aktualisierenBeendet.
    if (manager_.instanz)
        return manager_.dispatch(LeinwandManager::aktualisierenBeendet);

    Ebene& ebene = *ui_.ebenen().leinwand;
    // A copy, because the callbacks run later and must look up the entry under the name that was
    // asked for.
    const std::string name = manager_.name;
    ebene.once(GruppenLader::istGeladen(name), this, [this, &ebene, name] {
        manager_.instanz = ebene.lader().eintrag(name).instanz;
        manager_.dispatch(LeinwandManager::aktualisierenBeendet);
        manager_.dispatch(LeinwandManager::ladenBeendet);
    });
    ebene.once(GruppenLader::istGescheitert(name), this, [this, &ebene, name] {
        // A module whose main object threw was found, so it counts as crashed; any other failed
        // load counts as not installed. The error is only noted here, as aufLeinwandWarten() acts
        // on it once the cover is in.
        const bool geworfen = ebene.lader().eintrag(name).datei.mainObjectThrew();
        fehler_ = geworfen ? Fehler::Abgestuerzt : Fehler::NichtInstalliert;
    });
    ebene.laden(name);
}

// Runs when the cover is in, which may be before or after the load has ended. fehler_ is read when
// the wait is over, not when it begins.
void Einblendung::aufLeinwandWarten()
{
    UiModul::verzoegerung(
        0, this,
        [this] { ausfuehren(fehler_ ? &Einblendung::entschuldigen : &Einblendung::leinwandEinsetzen); },
        [this] { return manager_.instanz || fehler_; });
}

void Einblendung::leinwandEinsetzen()
{
    manager_.startWurdeAusgefuehrt_ = false;
    const Ebenen& ebenen = ui_.ebenen();
    const auto* menue = ebenen.menue->aktuellAls<ModulMitDrucktastern>();
    if (const auto tonTaster = menue ? menue->drucktaster("Ton") : nullptr)
        tonTaster->setAus(false);
    ebenen.menue->seitenzaehlerAusblenden();
    if (manager_.hauptmenue.anzeigen) {
        ebenen.hauptmenue->einblenden();
        ebenen.hauptmenue->lautstaerkeZeigen();
    } else {
        ebenen.hauptmenue->ausblenden();
    }

    // Set before the canvas goes in, so that entschuldigen() also clears up when one of the next
    // lines throws.
    eingesetzt_ = true;
    ebenen.leinwand->setInhalt(manager_.instanz);
    const auto neue = leinwand();
    // Content that is not a Leinwand has no init() to wait for, so the menu bar step is passed
    // over.
    if (!neue)
        return aufdecken();
    // The order matters. The canvas must be the layer's content and hold the table before init(),
    // or its initBeendet() is dropped. The listener must be there too, because the base init()
    // reports back within the call.
    neue->uiLwFn(manager_.funktionen_);
    weiterBei(*neue, ereignis::initBeendet, &Einblendung::menueEinrichten);
    initUeberwachen();
    // A copy, because a canvas that ends in its init() has the settings reset under it.
    neue->init(LaunchParameters(manager_.initParameter));
}

/// What a canvas throws in a later part of its init(), from a timer or a load, only the event loop sees.
void Einblendung::initUeberwachen()
{
    const auto entschieden = [this] { return initBeendet_ || fehler_; };
    UiModul::verzoegerung(
        geduld, this,
        [this, entschieden] {
            // Asked again, so that a canvas that has finished or already failed in the meantime is
            // not reported.
            if (!entschieden())
                scheitern(u"it never finished its init"_s);
        },
        entschieden);
}

void Einblendung::menueEinrichten()
{
    // Ends the watch of initUeberwachen().
    initBeendet_ = true;
    const Ebenen& ebenen = ui_.ebenen();
    if (auto* menue = ebenen.menue->aktuellAls<ModulMitDrucktastern>(); menue && manager_.menue.anzeigen) {
        // Read only now, after init(), so that the buttons a canvas chose there through
        // mnDtNaSetBmEblAzg() count.
        const LeinwandEinstellungen::Menuetasten& tasten = manager_.menue.drucktaster;
        menue->drucktasterAnzeigen("NochmalSprechen", tasten.nochmalSprechen);
        menue->drucktasterAnzeigen("Ok", tasten.ok);
        menue->drucktasterAnzeigen("Reload", tasten.reload);
        menue->drucktasterAnzeigen("Schliessen", tasten.schliessen);
        menue->drucktasterAnzeigen("Ton", tasten.ton);
        ebenen.menue->einblenden();
    } else {
        ebenen.menue->ausblenden();
    }
    ebenen.leinwand->einblenden();
    aufdecken();
}

void Einblendung::aufdecken()
{
    Ebene& menue = *ui_.ebenen().menue;
    weiterBei(menue, Ebene::blendeRausBeendet, &Einblendung::vorErklaerung);
    menue.blendeRaus(manager_.blende.raus, Ebene::Danach::Stehenlassen, manager_.blende.farbe);
}

void Einblendung::vorErklaerung()
{
    const auto neue = leinwand();
    // A copy, because the function may clear itself.
    const auto preerklfunc = neue ? neue->preerklfunc : nullptr;
    if (!preerklfunc)
        return erklaeren();
    // Registered before the call, since the function may send preerklfuncBeendet before it
    // returns.
    weiterBei(*neue, ereignis::preerklfuncBeendet, &Einblendung::erklaeren);
    preerklfunc();
}

void Einblendung::erklaeren()
{
    if (!manager_.dialog.erklaerung.beimEinblendenAnzeigen)
        return starten();
    manager_.erklaerungEinblenden();
    // If no dialog has opened, none will close, and waiting for dialogAusblendenBeendet would hold
    // up the start for good.
    if (!ui_.dialogManager().istOffen())
        return starten();
    weiterBei(manager_, LeinwandManager::dialogAusblendenBeendet, &Einblendung::starten);
}

void Einblendung::starten()
{
    if (const auto neue = leinwand()) {
        // Set before the call, so that code run by start() already finds it true.
        manager_.startWurdeAusgefuehrt_ = true;
        neue->start();
    }
    // The canvas may have ended in its start(). A run that the manager no longer holds changes
    // nothing more.
    if (!istAktuell())
        return;
    manager_.einblendung_.reset();
    ui_.ebenen().menue->aktivieren();
    manager_.dispatch(LeinwandManager::einblendenBeendet);
}

// Notes the failure at once, which stops the steps waiting in weiterBei(), and leaves the clearing
// up to the event loop.
void Einblendung::scheitern(const QString& grund)
{
    trace(u"Cannot show canvas %1: %2"_s.arg(QString::fromStdString(manager_.name), grund));
    fehler_ = Fehler::Abgestuerzt;
    // Not at once: the canvas may still be on the stack, below its call of initBeendet().
    after(0ms, this, [this] { entschuldigen(); });
}

void Einblendung::entschuldigen()
{
    const Ebenen& ebenen = ui_.ebenen();
    // The exchange lets the clearing up happen once. It is passed over when the load failed, as no
    // canvas was put in then.
    if (std::exchange(eingesetzt_, false)) {
        // Whatever the canvas has started is to stop, and the next launch gets a new one.
        guarded([&] { ebenen.leinwand->aktuell()->dispatch(ereignis::schliessen); });
        ebenen.leinwand->setInhalt(std::make_shared<Container>());
        ebenen.leinwand->lader().entfernen(manager_.name);
        manager_.instanz = nullptr;
    }
    ebenen.menue->blendeRaus(manager_.blende.raus, Ebene::Danach::Stehenlassen, manager_.blende.farbe);

    // A canvas that loads but misses the ten seconds for its init() gets "spielAbgestuerzt", like
    // one that throws.
    const std::string_view text =
        fehler_ == Fehler::NichtInstalliert ? "spielNichtInstalliert" : "spielAbgestuerzt";
    ui_.dialogManager().einblenden({.text = sprechtext(text), .sprecher = sprecherVon(text), .groesse = 6});
    manager_.once(LeinwandManager::dialogAusblendenBeendet, this, &Einblendung::aufgeben);
}

void Einblendung::aufgeben()
{
    manager_.einblendung_.reset();
    ui_.ebenen().menue->aktivieren();
    manager_.beenden();
}

// Runs a step at the next such event. fehler_ is tested when the event arrives: a canvas that
// calls initBeendet() after 12 seconds has failed at 10 and is not shown any more.
void Einblendung::weiterBei(EventDispatcher& quelle, std::string_view ereignis, Schritt schritt)
{
    quelle.once(ereignis, this, [this, schritt] {
        // Once the canvas has failed, only the apology leads on.
        if (!fehler_)
            ausfuehren(schritt);
    });
}

// A step may run inside a call from the canvas, as menueEinrichten() does below initBeendet().
// Catching here keeps the step's exception from passing through the canvas's own code.
void Einblendung::ausfuehren(Schritt schritt)
{
    if (!istAktuell())
        return;
    try {
        (this->*schritt)();
    } catch (...) {
        scheitern(currentErrorText());
    }
}

bool Einblendung::istAktuell() const
{
    return manager_.einblendung_.get() == this;
}

// Null when there is no instance or when it is not a Leinwand; callers must test it.
std::shared_ptr<Leinwand> Einblendung::leinwand() const
{
    return std::dynamic_pointer_cast<Leinwand>(manager_.instanz);
}

} // namespace tavin
