/*
 * Joins one speaker's result sentence from recorded pieces. von() collects the fixed pieces, and
 * satz() strings them together, with zahl() supplying the numbers in between.
 */
#include "exercise/leinwand/ergebnissatz.h"

#include "engine/sound/sprechtexte.h"
#include "runtime/core/trace.h"
#include "text/literals.h"

namespace tavin {

namespace {

constexpr int highestRecordedNumber = 20;

Silbentext aufnahme(const std::string& nummer)
{
    return sprechtext("ZyraLeinwandMitAuswertung_sound" + nummer + "Class");
}

} // namespace

Ergebnissatz Ergebnissatz::von(std::string_view sprecher)
{
    // Any name but "Ben" gets the 1018 pieces. The name itself is kept as it came, because zahl()
    // builds the names of its recordings from it.
    const std::string nummer = sprecher == "Ben" ? "2028_" : "1018_";
    return {.sprecher = std::string(sprecher),
            .anfang = aufnahme(nummer + "1"),
            .mehrzahl = aufnahme(nummer + "2"),
            .einzahl = aufnahme(nummer + "2b"),
            .ersterVersuchUnd = aufnahme(nummer + "3"),
            .ersterVersuch = aufnahme(nummer + "3b"),
            .und = aufnahme(nummer + "4"),
            .zweiterVersuch = aufnahme(nummer + "5"),
            .schluss = aufnahme(nummer + "6")};
}

Silbentext Ergebnissatz::zahl(int zahl, int variante) const
{
    if (zahl < 1 || zahl > highestRecordedNumber) {
        trace(u"ERROR ZAHL NICHT GEFUNDEN"_s);
        return {};
    }
    if (zahl == 1)
        return aufnahme(sprecher + (variante == 0 ? "01_einer" : "01_eine"));
    // Numbers below ten are padded to two digits: 7 becomes "07", and 12 stays "12".
    return aufnahme(sprecher + (zahl < 10 ? "0" : "") + std::to_string(zahl));
}

// With 3, 2 and 0 the total is 5, so the plural piece follows it. Then come 3 with the piece
// spoken before "und", "und" itself, 2 with the second-attempt piece, and the closing. With 3, 0
// and 0 the other first-attempt piece leads straight to the closing.
Silbentext Ergebnissatz::satz(int richtigVersuch1, int richtigVersuch2, int nichtRichtig) const
{
    const int gesamt = richtigVersuch1 + richtigVersuch2 + nichtRichtig;
    Silbentext text = anfang.concat(zahl(gesamt)).concat(gesamt > 1 ? mehrzahl : einzahl);
    if (richtigVersuch1 > 0) {
        text = text.concat(zahl(richtigVersuch1, 1));
        text = richtigVersuch2 > 0 ? text.concat(ersterVersuchUnd).concat(und) : text.concat(ersterVersuch);
    }
    if (richtigVersuch2 > 0)
        text = text.concat(zahl(richtigVersuch2, 1)).concat(zweiterVersuch);
    return text.concat(schluss);
}

} // namespace tavin
