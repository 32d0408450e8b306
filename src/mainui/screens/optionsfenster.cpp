/*
 * Builds the options window from rows of one question and two answers, and ties each answer to a
 * member of Optionen through a member pointer. A click on an answer changes a copy of the options
 * and passes it to setOptionen, which stores it and shows the matching crosses. Calls from outside
 * take the same path, so the crosses and `optionen_` agree.
 */
#include "mainui/screens/optionsfenster.h"

#include "engine/controls/button_symbols.h"
#include "mainui/screens/gestaltung.h"
#include "runtime/display/artwork.h"
#include "runtime/display/stage.h"
#include "text/literals.h"

namespace tavin {

using namespace gestaltung;

namespace {

constexpr QRectF blatt{120, 24, 580, 508};
constexpr double rand = 28;
constexpr double ersteZeileY = 84;
constexpr double zeilenhoehe = 90;
constexpr QSizeF wahlgroesse{256, 50};
constexpr QRectF kaestchen{10, 10, 30, 30};

QString beschreibung(Ausgabe ausgabe)
{
    switch (ausgabe) {
    case Ausgabe::foerder:
        return u"Förderausgabe\n(beginnt auf Seite 2)"_s;
    case Ausgabe::standard2015:
        return u"Ausgabe von 2015\n(beginnt auf Seite 6)"_s;
    case Ausgabe::standard:
        // Leaves the switch for the return below, so that the function yields a text on every
        // path.
        break;
    }
    return u"Frühere Ausgabe\n(beginnt auf Seite 2)"_s;
}

std::shared_ptr<DisplayObject> makeWahlbild(const QString& text, std::uint32_t grund)
{
    auto bild = std::make_shared<Container>();
    bild->graphics().drawRoundedRect({{0, 0}, wahlgroesse}, 12, rgb(grund));
    bild->graphics().drawRoundedRect(kaestchen, 7, Qt::white, QPen(rgb(0x8FB8DA), 2));
    // The ticking box ends at x = 40, so the text begins at 48. The width less 52 leaves a margin
    // of 4 on the right.
    addText(*bild, "text", text, {.size = 16, .color = tinte, .lineSpacing = 1.15},
            {48, 0, wahlgroesse.width() - 52, wahlgroesse.height()});
    return bild;
}

} // namespace

Optionsfenster::Optionsfenster(Ausgabe aus, Ausgabe an)
{
    graphics().drawRect(stageArea, rgb(tinte, 0.35));
    drawKarte(graphics(), blatt, 26, rgb(0xBCDCF5));
    addText(*this, "titel", u"Optionen"_s, {.size = 28, .color = tinte, .bold = true, .align = Align::Center},
            {blatt.left(), blatt.top() + 10, blatt.width(), 44});

    addZeile(&Optionen::foerder, "foerder", u"Welche Fibel hat das Kind?"_s,
             {{false, beschreibung(aus)}, {true, beschreibung(an)}});
    addZeile(&Optionen::menue, "menue", u"Was kommt nach der Wahl einer Seite zuerst?"_s,
             {{false, u"Der Fibeltext"_s}, {true, u"Die Auswahl der Spiele"_s}});
    addZeile(&Optionen::dialog, "dialog", u"Wann sollen Sil und Ben etwas erklären?"_s,
             {{true, u"Beim ersten Mal von selbst"_s}, {false, u"Nur auf Wunsch"_s}});
    addZeile(&Optionen::musik, "musik", u"Soll zu jeder Seite eine kurze Melodie spielen?"_s,
             {{true, u"Ja, mit Melodie"_s}, {false, u"Nein, ohne Melodie"_s}});

    drucktasterOk_ = addDrucktaster(*this, "drucktasterOk", symbol::ok,
                                    {blatt.center().x() - buttonSize / 2, blatt.bottom() - 72});
    // The crosses have to exist by now: setOptionen reaches only those already in `kreuze_`, and
    // this call makes them show the default options.
    setOptionen(optionen_);
}

void Optionsfenster::addZeile(bool Optionen::*option, const std::string& name, const QString& frage,
                              std::initializer_list<Wahl> wahlen)
{
    // Each row adds one cross for each of its choices.
    const std::size_t zeile = kreuze_.size() / wahlen.size();
    // The row number follows from the crosses so far, which works only if all rows have equally
    // many choices. For the third row it is 4 / 2 = 2, so y = 84 + 2 * 90 = 264.
    QPointF platz(blatt.left() + rand, ersteZeileY + static_cast<double>(zeile) * zeilenhoehe);
    addText(*this, name + "Frage", frage, {.size = 17, .color = tinte, .bold = true},
            {platz, QSizeF(blatt.width() - 2 * rand, 26)});
    platz.ry() += 28;

    for (const Wahl& wahl : wahlen) {
        const std::string stamm = name + (wahl.wert ? "An" : "Aus");
        const auto schaltflaeche =
            add<Button>(stamm + "Sf", Button::States{.up = makeWahlbild(wahl.text, 0xE8F4FD),
                                                     .over = makeWahlbild(wahl.text, 0xFFF0C2)});
        schaltflaeche->setPosition(platz);
        // The value is copied into the handler, because `wahl` belongs to a list that is gone when
        // the click comes. The member pointer is copied too, so one handler serves every option.
        schaltflaeche->on(event::click, this, [this, option, wert = wahl.wert] {
            Optionen neue = optionen_;
            neue.*option = wert;
            setOptionen(neue);
        });

        const auto kreuz = add<Artwork>(stamm + "Kreuz", u"mainui/kreuz"_s);
        kreuz->setPosition(platz + kaestchen.topLeft());
        // The cross lies over the button, so it must let the pointer through, or a click on the
        // ticked box would miss the button.
        kreuz->setPointerEnabled(false);
        kreuze_.push_back({option, wahl.wert, kreuz});
        // The second answer goes to the right edge, at x = 700 - 28 - 256 = 416, which leaves 12
        // beside the first one's end at 404. A third would land on the second.
        platz.setX(blatt.right() - rand - wahlgroesse.width());
    }
}

void Optionsfenster::setOptionen(const Optionen& optionen)
{
    optionen_ = optionen;
    // The two answers of a row stand for true and false, so exactly one of its crosses is visible.
    for (const Kreuz& kreuz : kreuze_)
        kreuz.bild->setVisible(optionen_.*kreuz.option == kreuz.wert);
}

} // namespace tavin
