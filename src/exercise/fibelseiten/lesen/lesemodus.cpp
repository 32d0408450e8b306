/*
 * Runs the reading of a chapter: when `takt_` calls, weiter() plays the next recording and lifts
 * its cover, turns a finished page or ends the run. The pages belong to this object and are
 * rebuilt when their covers are needed again; recordings and switches live in the Lesestand passed
 * in, so a later run can go on using them. The constructor shows the first page, and start() must
 * follow before closing the menu stores a result.
 */
#include "exercise/fibelseiten/lesen/lesemodus.h"

#include "exercise/fibelseiten/fibeltexte.h"
#include "exercise/fibelseiten/ue_fibelseiten_base.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"

namespace tavin {
namespace {

constexpr int skipAnTaste = 'J';
constexpr int skipAusTaste = 'N';
constexpr int skipTaste = 'W';

void tontasterFreigeben(bool frei)
{
    if (StarterBasis* starter = StarterBasis::instance())
        starter->dispatch(frei ? StarterBasis::drucktasterTonAktivieren
                               : StarterBasis::drucktasterTonDeaktivieren);
}

// A failed load is only traced; the sound stays in its list, so the count still matches the
// covers.
std::shared_ptr<Sound> laden(const QString& url)
{
    auto sound = std::make_shared<Sound>(url);
    sound->once(event::failed, sound.get(),
                [](const TextEvent& fehler) { trace(u"Error: "_s + fehler.text); });
    sound->load();
    return sound;
}

} // namespace

Lesemodus::Lesemodus(UE_fibelseitenBase& leinwand, Lesestand& stand)
    : leinwand_(leinwand), stand_(stand),
      fortschritt_(leinwand.version, leinwand.initParameter.number("istFoerderausgabe") != 0,
                   leinwand.initParameter.number("kapitel")),
      takt_(leinwand, [this] { weiter(); }), blatt_(leinwand.add<Container>("blatt")),
      tasten_(leinwand.add<Lesetasten>("tasten"))
{
    seitenAufbauen();
    gotoseite(0);
    // Comes after the pages are built, so a chapter that throws is not recorded as started.
    fortschritt_.begonnen();

    takt_.debug = leinwand.initParameter.number("debug") == 1;
    // The menu bar's sound button is switched on by every launch, but not by playing again.
    if (leinwand.initParameter.number("restarted") == 0)
        stand.soundon = true;
    leinwand.dialog()->erklaerung.text = fibelerklaerung("1107");
    leinwand.menue().drucktaster.ton.setBeimEinblendenAnzeigen(true);

    tasten_->on(Lesetasten::volltextGedrueckt, this, &Lesemodus::toggleVolltext);
    tasten_->on(Lesetasten::zurueckGedrueckt, this, [this] { gotoseite(aktuelleSeite_ - 1); });
    tasten_->on(Lesetasten::weiterGedrueckt, this, [this] { seiteweiter(); });
    leinwand.on(ereignis::menueTon, this, [this] { stand_.soundon = !stand_.soundon; });
    leinwand.on(event::keyDown, this, &Lesemodus::entwicklertaste);
    leinwand.on(event::keyUp, this, &Lesemodus::entwicklertaste);
    leinwand.on(ZyraLeinwand::Zyraschliessen, this, &Lesemodus::leinwandSchliessen);
}

void Lesemodus::start()
{
    // Until now the canvas's record was that of the run before, which has been stored.
    leinwand_.once(ereignis::menueSchliessen, this, &Lesemodus::ergebnisSpeichern);
}

Silbentext Lesemodus::abschlusstext() const
{
    return leinwand_.dialogtext1001rand().concat(fibeltext("1108"));
}

void Lesemodus::seitenAufbauen()
{
    fibeltextseiten_.clear();
    for (Fibelseite& seite : leinwand_.instanziereSeiten()) {
        // Taken before the page is appended, so it is that page's own number, counted from 0.
        const int index = seitenzahl();
        aufnahmenBereitstellen(index, fibeltextseiten_.emplace_back(std::move(seite)).abdeckungen());
    }
    if (fibeltextseiten_.empty())
        throw ContractError(u"The chapter has no page."_s);
}

void Lesemodus::aufnahmenBereitstellen(int seite, int abdeckungen)
{
    // Loads only for a page that has no list yet; rebuilt pages reuse their recordings. Recording
    // numbers count from 1, list places from 0.
    if (seite == std::ssize(stand_.seitensounds)) {
        SoundList& neue = stand_.seitensounds.emplace_back();
        for (int nummer = 1; nummer <= abdeckungen; ++nummer)
            neue.push_back(laden(leinwand_.aufnahmeUrl(seite, nummer)));
    }

    const auto aufnahmen = static_cast<int>(stand_.seitensounds[seite].size());
    for (int nummer = aufnahmen + 1; nummer <= abdeckungen; ++nummer)
        trace(u"ERROR: kein Sound fuer %1(%2)"_s.arg(seite).arg(nummer));
    // vorlesen() indexes the list by cover without a check, so too many recordings are refused as
    // well as too few.
    if (aufnahmen != abdeckungen) {
        trace(u"SOUNDANZAHL unpassend fuer Seite %1 Abdeckungen: %2 != seitensounds[seiteNr].length %3"_s
                  .arg(seite)
                  .arg(abdeckungen)
                  .arg(aufnahmen));
        throw ContractError(u"nSOUNDANZAHL unpassend"_s);
    }
}

bool Lesemodus::gotoseite(int seite)
{
    // Stepping back from page 0 asks for -1, which changes nothing.
    if (seite < 0 || seite >= seitenzahl())
        return false;
    aktuelleSeite_ = seite;
    blatt_->removeAllChildren();
    blatt_->addChild(fibeltextseiten_[seite].clip());
    tasten_->aktualisieren(volltext_, seite, seitenzahl());
    leinwand_.seitenzaehler(seite + 1, seitenzahl());
    return true;
}

void Lesemodus::weiter()
{
    if (volltext_)
        return trace(u"volltext!"_s);
    if (aktuelleSeite_ >= seitenzahl())
        return;

    if (Leseseite& seite = fibeltextseiten_[aktuelleSeite_]; !seite.istGelesen()) {
        // The recording is chosen before the cover is lifted, because lifting changes which one is
        // next.
        vorlesen(seite.aufgedeckt());
        seite.naechsteAufdecken();
    } else if (!seiteweiter()) {
        beenden();
    }
}

void Lesemodus::vorlesen(int silbe)
{
    // A voice that is off still takes its time, so a held key reads at the same pace.
    const SoundTransform stimme{leinwand_.ton().lautstaerke(stand_.soundon ? 1 : 0, tongruppe::sprache),
                                leinwand_.ton().panorama(0, tongruppe::sprache)};
    // Without a channel there is nothing to wait for, and weiter() still lifts the cover.
    if (auto kanal = stand_.seitensounds[aktuelleSeite_][silbe]->play(stimme))
        takt_.warteAuf(std::move(kanal));
    else
        trace(u"ERROR: Sound not available: %1/%2"_s.arg(aktuelleSeite_).arg(silbe));
}

void Lesemodus::beenden()
{
    fortschritt_.gelesen();
    leinwand_.abschlussDialogAnzeigen();
    // From here on closing the menu no longer calls ergebnisSpeichern().
    leinwand_.off(ereignis::menueSchliessen, this);
}

void Lesemodus::toggleVolltext()
{
    volltext_ = !volltext_;
    takt_.ruht = volltext_;
    tontasterFreigeben(!volltext_);
    if (volltext_) {
        for (Leseseite& seite : fibeltextseiten_)
            seite.alleAufdecken();
        tasten_->aktualisieren(volltext_, aktuelleSeite_, seitenzahl());
    } else {
        // Lifted covers come back only with new pages. All pages start covered again, but the
        // current page number stays.
        seitenAufbauen();
        gotoseite(aktuelleSeite_);
    }
}

void Lesemodus::entwicklertaste(const KeyEvent& taste)
{
    if (!leinwand_.istEingabeOffen())
        return;
    // Ctrl+Alt with J or N sets the state rather than flipping it, so key down and key up of one
    // press agree. W acts on release only, so one press turns one page.
    if (taste.ctrl && taste.alt && (taste.keyCode == skipAnTaste || taste.keyCode == skipAusTaste))
        stand_.cheatingOn = takt_.debug = taste.keyCode == skipAnTaste;
    else if (stand_.cheatingOn && taste.keyCode == skipTaste && taste.type() == event::keyUp)
        seiteweiter();
}

void Lesemodus::leinwandSchliessen()
{
    fibeltextseiten_.clear();
    // The sound button may still be off from the full text.
    tontasterFreigeben(true);
}

void Lesemodus::ergebnisSpeichern()
{
    // The clock stops first, so that the stored result has its final time.
    leinwand_.results_Gameresult->stopTime();
    TavinSession::storage()->setdynamicdataresult(*leinwand_.results_Gameresult);
}

} // namespace tavin
