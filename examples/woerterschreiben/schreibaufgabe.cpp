#include "schreibaufgabe.h"

#include "engine/canvas/auswertungsymbol.h"
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"
#include "exercise/wortschatz/zyra_silbentext_vergleich_helper.h"
#include "runtime/display/emoji.h"
#include "text/farben.h"
#include "text/literals.h"

using namespace tavin;

namespace {

// The task stands at the canvas's origin, so these are stage coordinates.
constexpr QRectF karte(120, 120, 560, 310);
constexpr QRectF linie(170, 250, 460, 70);

std::shared_ptr<TextField> makeZeile()
{
    TextFormat format = ZyraLeinwandMitAuswertung::defaultTextFormat();
    format.size = 48;
    format.align = Align::Center;

    auto zeile = std::make_shared<TextField>(linie.size(), format);
    zeile->setName("zeile");
    zeile->setPosition(linie.topLeft());
    zeile->setInput(true);
    // On a tablet the whole card stays above the keyboard, and a tap on a pen does not close it.
    zeile->areaOfInterest = karte;
    return zeile;
}

/// "Ma|ma", so that the teacher sees where the colour changed.
QString mitSilbengrenzen(const Silbentext& text)
{
    return text.klatschsilben().join(u'|');
}

} // namespace

Schreibaufgabe::Schreibaufgabe(Leinwand& leinwand, std::shared_ptr<ZyraWort> wort)
    : ZyraAufgabe(leinwand), wort_(std::move(wort)), feld_(makeZeile())
{
    graphics().drawRoundedRect(karte, 24, rgb(0xFFFDF6), QPen(rgb(0xBCDCF5), 4));
    graphics().drawLine(linie.bottomLeft(), linie.bottomRight(), QPen(rgb(0xC9935A), 3));
    addChild(shared(zeile()));
    feld_.setKlatschsilbierung(true);

    addLautsprecher();
    addStift("blau", Stift::Blau, Farben::KLATSCHSILBENBLAU, 355);
    addStift("rot", Stift::Rot, Farben::KLATSCHSILBENROT, 445);
}

void Schreibaufgabe::addLautsprecher()
{
    const auto knopf = add<Container>("lautsprecher");
    knopf->setPosition(400, 185);
    knopf->setHandCursor(true);
    knopf->graphics().drawEllipse({-44, -44, 88, 88}, rgb(0xFFD45E));
    knopf->add<Emoji>("bild", u"🔊"_s, 56)->setPosition(-28, -28);
    knopf->on(event::click, this, &Schreibaufgabe::sprechen);
}

void Schreibaufgabe::addStift(std::string_view name, Stift stift, std::uint32_t farbe, double x)
{
    Container* knopf = add<Container>(name).get();
    knopf->setPosition(x, 375);
    knopf->setHandCursor(true);
    knopf->graphics().drawEllipse({-24, -24, 48, 48}, rgb(farbe));
    knopf->on(event::click, this, [this, stift] { feld_.setKlatschsilbenFarbe(stift); });

    // The pen in use is the larger one. It also changes when the caret moves.
    const auto zeigeWahl = [this, knopf, stift] {
        knopf->setScale(feld_.klatschsilbenFarbe() == stift ? 1.5 : 1);
    };
    feld_.on(Textfeld::klatschsilbenblau, this, zeigeWahl);
    feld_.on(Textfeld::klatschsilbenrot, this, zeigeWahl);
    zeigeWahl();
}

bool Schreibaufgabe::istFormalRichtig() const
{
    return !zeile().text().trimmed().isEmpty();
}

bool Schreibaufgabe::istRichtig() const
{
    using namespace ZyraSilbentextVergleichHelper;
    return pruefe(feld_.silbentext(), wort_->wort()) == RICHTIG;
}

void Schreibaufgabe::resetFalsche()
{
    // The page has no other task, so this one is the wrong one.
    feld_.leeren();
    feld_.setKlatschsilbenFarbe(Stift::Blau);
}

void Schreibaufgabe::korrigiereFalsche()
{
    feld_.setSilbentext(wort_->wort());
}

QString Schreibaufgabe::getExerciseText() const
{
    return wort_->inhalt();
}

QString Schreibaufgabe::getSolutionText() const
{
    return mitSilbengrenzen(wort_->wort());
}

QString Schreibaufgabe::aktuelleEingabe() const
{
    return mitSilbengrenzen(feld_.silbentext());
}

void Schreibaufgabe::plaziereAuswertungssymbol()
{
    auswertungssymbol().setPosition({linie.right() + 15, linie.center().y()});
}
