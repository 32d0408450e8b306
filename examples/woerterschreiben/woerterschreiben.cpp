#include "schreibaufgabe.h"

#include "exercise/auswahl/doppelseiten_db_selektor.h"
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"
#include "runtime/display/stage.h"
#include "runtime/modules/module.h"
#include "session/tavin_session.h"
#include "text/literals.h"

#include <algorithm>

using namespace tavin;

namespace {

constexpr int woerterJeSpiel = 3;

/// The word is in the edition in view and needs both pens, and the on-screen keyboard has all its characters.
bool istSchreibbar(const std::shared_ptr<ZyraWort>& wort)
{
    return wort->doppelseite() > 0 && wort->klatschsilben().size() > 1 &&
           std::ranges::all_of(wort->inhalt(), [](QChar c) { return c.isLetter(); });
}

/// The child hears a word and writes it in the two syllable colours. Each word is a page.
class Woerterschreiben final : public ZyraLeinwandMitAuswertung {
public:
    /// Runs once. The same canvas serves every later launch, so the selector remembers across them.
    Woerterschreiben()
    {
        graphics().drawRect(stageArea, rgb(0xDDF0FC));
        abschlussDialogDaten.sprecher.name = "Ben";

        const QString aufnahme = TavinSession::getAppRootObb(u"assets/UE_woerterschreiben/erklaerung.wav"_s);
        dialog()->erklaerung.groesse = 4;
        dialog()->erklaerung.text =
            Silbentext(u"Schrei|be| das Wort, das du hörst.\nWechs|le| bei je|der| Sil|be| die Far|be|.\n"
                       u"Kli|cke| dann auf den Dau|men|."_s,
                       {}, {}, {std::make_shared<Sound>(aufnahme)});

        ZyraWort::setKorvelDatenbank(wortschatz());
        selektor_.setItems(ZyraWort::wrapWoerter(wortschatz()));
    }

    /// Runs at every launch, and when the child plays again.
    void init(const LaunchParameters& parameter) override
    {
        initParameter = parameter;
        SoundArray::setTon(ton());

        selektor_.doppelseite = parameter.number("doppelseite");
        woerter_ = selektor_.getVonDoppelseiteUndFuelleMitVorDoppelseite(woerterJeSpiel, {istSchreibbar});
        setcounter = 0;
        setAnzahl = static_cast<int>(woerter_.size());

        zeigeNaechstesWort();
        zyraInitBeendet(focusObject());
    }

    void leinwandStart() override
    {
        if (woerter_.empty())
            ende();
        else
            aufgabe_->sprechen();
    }

    bool seiteweiter() override
    {
        if (!zeigeNaechstesWort())
            return false;
        aufgabe_->sprechen();
        return true;
    }

    Silbentext abschlussDialogDatenConcat() override
    {
        const Silbentext ergebnis = richtigVersuch1 + richtigVersuch2 > 0
                                        ? dialogtext2002rand().concat(dialogtext2028())
                                        : dialogtext2030;
        const Silbentext umbruch(u"\n"_s);
        return ergebnis.concat(umbruch).concat(dialogtext2029).concat(umbruch).concat(dialogtext2012);
    }

private:
    using Selektor = DoppelseitenDBSelektor<std::shared_ptr<ZyraWort>>;

    bool zeigeNaechstesWort()
    {
        if (setcounter >= setAnzahl)
            return false;
        removeAllChildren();
        aufgabe_ = add<Schreibaufgabe>("aufgabe", *this, woerter_[setcounter]);
        aufgabe_->setNr = ++setcounter;
        aktuelleAufgaben = {aufgabe_};
        setFocusObject(&aufgabe_->zeile());
        seitenzaehler(setcounter, setAnzahl);
        return true;
    }

    Selektor selektor_{{Selektor::hatTon}};
    Selektor::Items woerter_;
    std::shared_ptr<Schreibaufgabe> aufgabe_;
};

} // namespace

TAVIN_MODULE(tavin::makeMainObject<Woerterschreiben>)
