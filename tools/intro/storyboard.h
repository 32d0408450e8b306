#pragma once

#include <QPointF>
#include <QStringView>

#include <array>

/// What happens when, for the pictures and the sound alike. Times are seconds from the start.
///
/// Sil throws a blue syllable into the sky and Ben a red one. The two land apart, slide together into
/// a word, and each gets the arc that children draw under a syllable.
namespace tavin::intro {

struct Word {
    std::array<QStringView, 2> syllables;
    /// The middle of its baseline.
    QPointF place;
    int size = 0;
    double begin = 0;
    /// What sounds as each syllable lands, as MIDI notes.
    std::array<int, 2> notes;

    static constexpr double flight = 0.42;
    static constexpr double slide = 0.22;

    constexpr double thrownAt(std::size_t syllable) const
    {
        return begin + 0.28 * static_cast<double>(syllable);
    }
    constexpr double landsAt(std::size_t syllable) const { return thrownAt(syllable) + flight; }
    constexpr double joinedAt() const { return landsAt(1) + 0.06 + slide; }
};

inline constexpr std::array words = {
    Word{{u"Sil", u"ben"}, {307, 362}, 62, 0.15, {67, 72}},
    Word{{u"le", u"sen"}, {508, 362}, 62, 0.99, {69, 74}},
    Word{{u"Ta", u"vin"}, {400, 240}, 150, 1.83, {72, 79}},
};

inline constexpr double length = 4.2;

} // namespace tavin::intro
