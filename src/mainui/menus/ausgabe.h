#pragma once

#include <array>
#include <string_view>

namespace tavin {

/// An edition of the printed primer.
enum class Ausgabe { standard, foerder, standard2015 };

inline constexpr std::array alleAusgaben{Ausgabe::standard, Ausgabe::foerder, Ausgabe::standard2015};

/// "standard", "foerder" or "standard_2015", as the starter's set-ups name it.
std::string_view ausgabeName(Ausgabe ausgabe);
/// Throws std::invalid_argument for a name that is none of the three.
Ausgabe ausgabeNamens(std::string_view name);

/// The year by which the vocabulary's rows give their double page.
constexpr int vokabularVersion(Ausgabe ausgabe)
{
    return ausgabe == Ausgabe::standard2015 ? 2015 : 2010;
}

} // namespace tavin
