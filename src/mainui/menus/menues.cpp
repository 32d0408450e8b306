/*
 * Derives the double pages of any edition from the tables of the standard one. doppelseiten()
 * walks the standard pages, leaves out those that the edition lacks and numbers the rest anew,
 * which is why an Ort carries two numbers. Each exercise starts as a copy of its kind's entry,
 * then gets the values of its place and last the page's own parameters, which win over both.
 */
#include "mainui/menus/menues.h"

#include "mainui/menus/menuetabellen.h"
#include "text/literals.h"

namespace tavin {

namespace {

/// The kinds of content/menus/arten.tsv that have rules of their own.
namespace art {
constexpr int fibeltext = 1;
constexpr int silbenschule = 2;
constexpr int lueckentexte = 18;
constexpr int rhythmus = 19;
constexpr int drillinge = 20;
constexpr int klatschkarten = 21;
} // namespace art

/// One page of one edition, and the standard page that it is derived from.
struct Ort {
    Ausgabe ausgabe;
    int nummer;
    int standardNummer;

    // Page 1 has 2 on its left side, but 6 in the 2015 edition.
    int linkeSeite() const { return 2 * nummer + (ausgabe == Ausgabe::standard2015 ? 4 : 0); }
};

bool hatStandardseite(Ausgabe ausgabe, int standardNummer)
{
    // The 2015 edition has no counterpart to standard pages 14 and 17. So standard page 15 becomes
    // its page 14, and standard page 18 its page 16.
    return ausgabe != Ausgabe::standard2015 || (standardNummer != 14 && standardNummer != 17);
}

/// The support edition stays longer with the letter L and with the syllable school.
void anFoerderausgabeAnpassen(Menuetabellen::Seite& seite, int nummer)
{
    if (nummer == 7)
        seite.klatschkarte = "L";
    // Goes in straight after the primer text, which seiteLesen() guarantees to be first. The
    // exercises behind it move up by one number: kinds 1, 5, 18 become 1, 2, 5, 18.
    if (nummer >= 25 && nummer <= 27)
        seite.arten.insert(seite.arten.begin() + 1, art::silbenschule);
}

std::string fibelleinwand(const Ort& ort)
{
    const char* ausgabe = ort.ausgabe == Ausgabe::foerder        ? "_foerderfibel"
                          : ort.ausgabe == Ausgabe::standard2015 ? "_2015"
                                                                 : "";
    // Page 1 of the 2015 edition gives "UE_fibelseiten_2015_06_07". The leading zeros matter,
    // because flashname() cuts a page pair of fixed length from the end.
    return QString::asprintf("UE_fibelseiten%s_%02d_%02d", ausgabe, ort.linkeSeite(), ort.linkeSeite() + 1)
        .toStdString();
}

/// Canvases are given `kapitel` and `version` now as a number, now as text, and may rely on which.
void ortEintragen(LaunchParameters& parameter, int kennung, const Ort& ort)
{
    using Wert = LaunchParameters::Value;
    // Gap texts get neither parameter, as their page is already part of the canvas name.
    if (kennung == art::fibeltext)
        parameter.set("kapitel", ort.nummer == 1 ? Wert(1) : Wert(QString::number(ort.nummer)));
    else if (kennung != art::lueckentexte)
        parameter.set("doppelseite", ort.nummer);

    if (ort.ausgabe == Ausgabe::foerder)
        parameter.set("istFoerderausgabe", 1);
    if (ort.ausgabe == Ausgabe::standard2015)
        parameter.set("version",
                      kennung == art::silbenschule && ort.nummer == 1 ? Wert(u"2015"_s) : Wert(2015));
}

Uebung uebung(const Menuetabellen& tabellen, const Menuetabellen::Seite& seite, int kennung, const Ort& ort)
{
    Uebung uebung = tabellen.arten.at(kennung);
    uebung.leinwand =
        kennung == art::fibeltext || kennung == art::lueckentexte ? fibelleinwand(ort) : uebung.spiel;

    ortEintragen(uebung.parameter, kennung, ort);
    // Set after the place's values, so that a page can override them as well as those of the kind.
    if (const auto eigene = seite.parameter.find(kennung); eigene != seite.parameter.end()) {
        for (const auto& [name, wert] : eigene->second.values())
            uebung.parameter.set(name, wert);
    }

    // The icon is named after the standard page, whatever the edition's own number: page 14 of the
    // 2015 edition gets an icon ending in 15.
    if (kennung == art::fibeltext)
        uebung.icon += std::to_string(ort.standardNummer);
    if (kennung == art::klatschkarten) {
        uebung.icon += seite.klatschkarte;
        // The page's card was checked on reading, but the "L" of the support edition was not.
        // klatschkarten.tsv must contain it, or at() throws.
        uebung.klatschkarte = tabellen.klatschkarten.at(seite.klatschkarte);
        if (ort.ausgabe == Ausgabe::standard2015)
            uebung.titel = "ue17b_snd";
    }
    return uebung;
}

Doppelseite doppelseite(const Menuetabellen& tabellen, Menuetabellen::Seite seite, const Ort& ort)
{
    if (ort.ausgabe == Ausgabe::foerder)
        anFoerderausgabeAnpassen(seite, ort.nummer);

    Doppelseite ergebnis{ort.nummer, ort.linkeSeite(), seite.laute, seite.emoji};
    int nummer = 0;
    for (const int kennung : seite.arten)
        ergebnis.uebungen.emplace_back(uebung(tabellen, seite, kennung, ort)).nummer = ++nummer;
    // No table check covers these three kinds. If arten.tsv lacks one of them, at() in uebung()
    // throws std::out_of_range.
    for (const int kennung : {art::rhythmus, art::drillinge, art::klatschkarten})
        ergebnis.uebungen.push_back(uebung(tabellen, seite, kennung, ort));
    return ergebnis;
}

} // namespace

std::vector<Doppelseite> doppelseiten(Ausgabe ausgabe)
{
    const auto tabellen = Menuetabellen::lesen(u":/content/menus"_s);
    std::vector<Doppelseite> seiten;
    Ort ort{ausgabe, 0, 0};
    for (const auto& seite : tabellen.seiten) {
        // The standard number counts the skipped pages too, the edition's own number only those
        // that are kept.
        if (!hatStandardseite(ausgabe, ++ort.standardNummer))
            continue;
        ++ort.nummer;
        seiten.push_back(doppelseite(tabellen, seite, ort));
    }
    return seiten;
}

} // namespace tavin
