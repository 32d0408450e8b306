/*
 * Turns the numbers of icons into rectangles: a grid for the numbered ones, a single row on the
 * blanket for the free ones. Rows and columns are settled first, since they decide the icons' size
 * and distance.
 */
#include "mainui/screens/menueplan.h"

#include "mainui/screens/gestaltung.h"

namespace tavin {

namespace {

constexpr int hoechstensProReihe = 4;
constexpr double nummerierteMitteY = 238;
constexpr double freieMitteY = 480;

struct Gitter {
    double groesse;
    QSizeF abstand;
};

Gitter gitterFuer(int reihen, int spalten)
{
    if (reihen >= 3)
        return {96, {144, 116}};
    if (spalten == hoechstensProReihe)
        return {108, {148, 156}};
    // A single row has the vertical offset 0, so its row distance of 0 has no effect.
    return reihen == 2 ? Gitter{124, {184, 164}} : Gitter{140, {196, 0}};
}

/// How far place `index` of `anzahl` lies from their common middle, in steps.
double versatz(int index, int anzahl)
{
    return index - (anzahl - 1) / 2.0;
}

QRectF quadrat(double mitteX, double mitteY, double groesse)
{
    return {mitteX - groesse / 2, mitteY - groesse / 2, groesse, groesse};
}

} // namespace

Menueplan Menueplan::fuer(int nummerierte, int freie)
{
    using gestaltung::mitteX;
    // Both divisions round up; `nummerierte` must be at least 1, as the rows are a divisor. Five
    // icons give (5 + 3) / 4 = 2 rows and (5 + 1) / 2 = 3 columns.
    const int reihen = (nummerierte + hoechstensProReihe - 1) / hoechstensProReihe;
    const int spalten = (nummerierte + reihen - 1) / reihen;
    const Gitter gitter = gitterFuer(reihen, spalten);

    Menueplan plan{.decke = {mitteX - 209, freieMitteY - 56, 420, 116}};
    for (int i = 0; i < nummerierte; ++i) {
        plan.nummerierte.push_back(quadrat(
            mitteX + versatz(i % spalten, spalten) * gitter.abstand.width(),
            nummerierteMitteY + versatz(i / spalten, reihen) * gitter.abstand.height(), gitter.groesse));
    }
    // Two games have the offsets -0.5 and 0.5, so their centres lie at 410 - 66 = 344 and at 476.
    for (int i = 0; i < freie; ++i)
        plan.freie.push_back(quadrat(mitteX + versatz(i, freie) * 132, freieMitteY - 1, 92));
    return plan;
}

} // namespace tavin
