#pragma once

#include <QRectF>

#include <vector>

namespace tavin {

/// Where the icons of a page menu stand.
struct Menueplan {
    /// The numbered icons, in rows that are read like lines of text. The fewer there are, the larger.
    std::vector<QRectF> nummerierte;
    /// The free games, on the blanket below them.
    std::vector<QRectF> freie;
    QRectF decke;

    static Menueplan fuer(int nummerierte, int freie);
};

} // namespace tavin
