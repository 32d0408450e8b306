#pragma once

#include "exercise/fibelseiten/fibelseite.h"
#include "exercise/fibelseiten/luecken/luecken_wort.h"

namespace tavin {

/// A page on which some of the marked words, chosen at random, are blanked out. Their cards wait in a
/// tray left of the sheet.
class Lueckenseite {
public:
    using Lueckenwoerter = std::vector<std::shared_ptr<LueckenWort>>;

    /// `wortVon` gives the word of a gap mark, counted from 0.
    Lueckenseite(Leinwand& leinwand, Fibelseite seite, int hoechstens,
                 const std::function<QString(int)>& wortVon);
    Lueckenseite(const Lueckenseite&) = delete;
    Lueckenseite& operator=(const Lueckenseite&) = delete;

    const std::shared_ptr<Clip>& clip() const { return seite_.clip; }
    /// The picture that the cards are cut from.
    const std::shared_ptr<Container>& mit() const { return seite_.mit; }
    /// As they stand in the tray, from the top.
    const Lueckenwoerter& lueckenwoerter() const { return lueckenwoerter_; }

private:
    void kartenAuslegen();

    Fibelseite seite_;
    Lueckenwoerter lueckenwoerter_;
};

} // namespace tavin
