/*
 * Turns a click into two events on the button's parent, the general type and then the full name.
 * The short name is worked out once, in the constructor, from the symbol's name.
 */
#include "engine/controls/schaltflaeche.h"

#include "engine/controls/ereignisse.h"

namespace tavin {

namespace {

constexpr std::pair<std::string_view, std::string_view> kurznamen[] = {
    {"Beenden", "bn"},
    {"Benutzerwechsel", "bw"},
    {"Handbuch", "hb"},
    {"Hilfe", "hi"},
    {"Lautstaerke", "ls"},
    {"Leer", "le"},
    {"Logo", "lg"},
    {"NochmalSprechen", "ns"},
    {"Ok", "ok"},
    {"Optionen", "ot"},
    {"Reload", "rl"},
    {"Schliessen", "sl"},
    {"Schuelerauswertung", "schuelerauswertung"},
    {"Silbierung", "sib"},
    {"Ton", "tn"},
};

/// Only the lengths of what stands around the control's name count, so any design word serves.
std::string_view kurznameVon(std::string_view symbol, Schaltflaeche::Art art)
{
    // "Tavin2SchaltflaecheLogoNono_btn" loses 19 characters in front and 8 behind, which leaves
    // "Logo" and gives "lg".
    const std::string_view anfang =
        art == Schaltflaeche::Art::Drucktaster ? "Tavin2Drucktaster" : "Tavin2Schaltflaeche";
    constexpr std::string_view ende = "Pomu_btn";
    // Cutting more than the view holds would be undefined, so short names end here.
    if (symbol.size() < anfang.size() + ende.size())
        return {};
    symbol.remove_prefix(anfang.size());
    symbol.remove_suffix(ende.size());
    for (const auto& [name, kurzname] : kurznamen) {
        if (name == symbol)
            return kurzname;
    }
    return {};
}

} // namespace

Schaltflaeche::Schaltflaeche(std::string_view symbol, States states, Art art)
    : Button(std::move(states)), typ_(art == Art::Drucktaster ? kurz::drucktaster : kurz::schaltflaeche),
      kurzname_(kurznameVon(symbol, art))
{
    on(event::click, this, [this] {
        melden(typ_);
        melden(ereignis());
    });
}

std::string Schaltflaeche::ereignis() const
{
    // Without a known short name this ends in the dot, as in "sf.".
    return std::string(typ_).append(".").append(kurzname_);
}

void Schaltflaeche::melden(std::string_view ereignis)
{
    if (parent())
        parent()->dispatch(ereignis);
}

} // namespace tavin
