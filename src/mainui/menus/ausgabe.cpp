/*
 * Translates between editions and their names; the way back searches with ausgabeName(), so each
 * name is written down only once.
 */
#include "mainui/menus/ausgabe.h"

#include <stdexcept>
#include <string>

namespace tavin {

std::string_view ausgabeName(Ausgabe ausgabe)
{
    switch (ausgabe) {
    case Ausgabe::foerder:
        return "foerder";
    case Ausgabe::standard2015:
        return "standard_2015";
    case Ausgabe::standard:
        break;
    }
    return "standard";
}

Ausgabe ausgabeNamens(std::string_view name)
{
    // A new edition must also be entered in alleAusgaben, or its name is not found here.
    for (const Ausgabe ausgabe : alleAusgaben) {
        if (ausgabeName(ausgabe) == name)
            return ausgabe;
    }
    throw std::invalid_argument("unknown edition: " + std::string(name));
}

} // namespace tavin
