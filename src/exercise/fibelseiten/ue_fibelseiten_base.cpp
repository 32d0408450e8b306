/*
 * Hands the canvas's calls on to one mode object, which init() picks by the launch parameter and
 * builds anew for each run. The base itself keeps what both modes share: the chapter's data, its
 * pages built from templates, and the keys and paths of its words and recordings. The reading
 * progress belongs to the canvas and is only lent to the reading mode, so it outlasts the mode
 * that leeren() destroys.
 */
#include "exercise/fibelseiten/ue_fibelseiten_base.h"

#include "exercise/fibelseiten/fibeltexte.h"
#include "exercise/fibelseiten/lesen/lesemodus.h"
#include "exercise/fibelseiten/luecken/lueckenmodus.h"
#include "exercise/ton/sound_array.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "runtime/display/artwork.h"
#include "session/tavin_session.h"

namespace tavin {
namespace {

/// The middle speech bubble, with large text.
constexpr unsigned erklaerungGroesse = 4;

ContractError unbekannterModus(const QString& gametype)
{
    return ContractError(u"gametype unknown: "_s + gametype);
}

// Both pictures are looked at before the answer is given, so a page that lacks both leaves two
// traces.
bool hatBeideBilder(const Seitenvorlage& vorlage, char buchstabe)
{
    if (!vorlage.ohne)
        trace(u"missing:%1_ohne"_s.arg(buchstabe));
    if (!vorlage.mit)
        trace(u"missing:%1_mit"_s.arg(buchstabe));
    return vorlage.ohne && vorlage.mit;
}

} // namespace

UE_fibelseitenBase::UE_fibelseitenBase(Kapitel kapitel) : kapitel_(std::move(kapitel))
{
    // The argument has been moved from, so from here on only the member may be read.
    if (kapitel_.doppelseite.isEmpty())
        throw ContractError(u"Doppelseitenbezeichnung in Klasse nicht gesetzt."_s);

    version = kapitel_.version;
    dialogtext1099 = fibeltext("1099");
    abschlussDialogDaten.sprecher.name = "Sil";
    dialog()->erklaerung.groesse = erklaerungGroesse;
    // Not at closing: the page stays in view while the screen fades.
    on(event::removedFromStage, this, &UE_fibelseitenBase::leeren);
}

void UE_fibelseitenBase::init(const LaunchParameters& parameter)
{
    SoundArray::setTon(ton());
    initParameter = parameter;
    gametype_ = parameter.text("gametype");
    if (gametype_.isEmpty())
        gametype_ = lesen.toString();

    // A replay runs init() again without waiting for the canvas to leave the stage, so the last
    // run's page and tasks have to go here as well.
    leeren();
    add<Artwork>("grund", u"fibel/grund"_s);
    if (gametype_ == lesen)
        modus_ = std::make_unique<Lesemodus>(*this, lesestand_);
    else if (gametype_ == lueckentexte)
        modus_ = std::make_unique<Lueckenmodus>(*this);
    else
        throw unbekannterModus(gametype_);
    zyraInitBeendet(nullptr, /*hideOkBtn=*/gametype_ == lesen);
}

// Afterwards modus() throws until init() has built a new mode.
void UE_fibelseitenBase::leeren()
{
    removeAllChildren();
    aktuelleAufgaben.clear();
    bearbeiteteAufgaben.clear();
    modus_.reset();
}

void UE_fibelseitenBase::leinwandStart()
{
    modus().start();
}

bool UE_fibelseitenBase::seiteweiter()
{
    return modus().seiteweiter();
}

void UE_fibelseitenBase::auswerten()
{
    // Asks modus_ directly, because modus() would throw: a check requested after leeren() is
    // simply ignored.
    if (modus_ && modus_->istAuswertbar())
        ZyraLeinwandMitAuswertung::auswerten();
}

Silbentext UE_fibelseitenBase::abschlussDialogDatenConcat()
{
    return modus().abschlusstext();
}

Fibelmodus& UE_fibelseitenBase::modus() const
{
    if (!modus_)
        throw unbekannterModus(gametype_);
    return *modus_;
}

// For the 2015 edition, a double page "12_13", gap page 0 and mark 3 this gives
// "2015_foerderfalse_12_13_0_3". Other editions have no prefix before "foerder".
QString UE_fibelseitenBase::wortschluessel(int lueckenseite, int marke) const
{
    return u"%1foerder%2_%3_%4_%5"_s.arg(
        version == 2015 ? u"2015_"_s : QString(), kapitel_.istFoerderfibel ? u"true"_s : u"false"_s,
        kapitel_.doppelseite, QString::number(lueckenseite), QString::number(marke));
}

QString UE_fibelseitenBase::aufnahmeUrl(int seite, int abdeckung) const
{
    return TavinSession::getAppRootObb(u"assets/korvel/%1/%2/%3/%4.mp3"_s.arg(
        kapitel_.basisklasse, kapitel_.doppelseite, QString::number(seite), QString::number(abdeckung)));
}

std::vector<Fibelseite> UE_fibelseitenBase::instanziereSeiten() const
{
    std::vector<Fibelseite> seiten;
    // A page's index in the result follows its letter, 'A' at 0 and 'B' at 1, because the loop
    // stops at a hole instead of skipping it. Without a 'C' the result is A and B, even if there
    // is a 'D'.
    for (char buchstabe = 'A'; buchstabe <= 'F'; ++buchstabe) {
        const QString klasse = kapitel_.doppelseite + u".Seite_"_s + QLatin1Char(buchstabe);
        const std::optional<Seitenvorlage> vorlage = erzeugeSeite(buchstabe);
        if (!vorlage) {
            trace(u"not found: "_s + klasse);
            break;
        }
        if (!hatBeideBilder(*vorlage, buchstabe)) {
            trace(u"Image not found: "_s + klasse);
            break;
        }
        vorlage->seite->setName(std::string("Seite_") + buchstabe);
        seiten.emplace_back(*vorlage, Bildlage::von(version, buchstabe));
    }
    return seiten;
}

} // namespace tavin
