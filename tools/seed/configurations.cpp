/*
 * Lists the launch keys of the exercises in all editions, each with its game and double page.
 * gameConfigurations walks through editions, double pages and exercises and keeps the first
 * exercise for each key, while gameOf translates the exercise's internal name into the one used by
 * the database.
 */
#include "seed/configurations.h"

#include "mainui/menus/flashname.h"
#include "mainui/menus/menues.h"
#include "session/game_names.h"

#include <map>
#include <set>
#include <stdexcept>

namespace tavin::seed {
namespace {

/// The primer's texts differ between the editions, so each edition's are a game of their own.
QStringView gameOf(const Uebung& uebung, Ausgabe ausgabe)
{
    using namespace game_name;
    const auto byEdition = [ausgabe](QStringView standard, QStringView foerder, QStringView of2015) {
        return ausgabe == Ausgabe::standard ? standard : ausgabe == Ausgabe::foerder ? foerder : of2015;
    };
    // Built anew for each call, because the first two entries depend on the edition.
    const std::map<std::string_view, QStringView> games = {
        {"UE_fibelseiten", byEdition(lesetext, lesetextFoerder, lesetext2015)},
        {"UE_lueckentexte", byEdition(lueckentext, lueckentextFoerder, lueckentext2015)},
        {"UE_silbenschule", silbenschule},
        {"UE_gebaerden", gebaerden},
        {"UE_silbenboegen", silbenboegen},
        {"UE_silbenpuzzle", silbenpuzzle},
        {"UE_silbenmemory", silbenmemory},
        {"UE_silbenteppich", silbenteppich},
        {"UE_silbenschieber", silbenschieber},
        {"UE_wortautomat", wortautomat},
        {"UE_woerterschreiben", woerterschreiben},
        {"UE_reimwoerter", reimwoerter},
        {"UE_haeuschen", haeuschen},
        {"UE_purzelsaetze", purzelsaetze},
        {"UE_rhythmus", rhythmus},
        {"UE_drillinge", drillinge},
        {"UE_klatschkarten", klatschkarten},
    };
    // An exercise without an entry stops the whole run, so a new kind of exercise needs a line in
    // the table above.
    const auto found = games.find(uebung.spiel);
    if (found == games.end())
        throw std::runtime_error("the database has no game for " + uebung.spiel);
    return found->second;
}

} // namespace

std::vector<GameConfiguration> gameConfigurations()
{
    std::vector<GameConfiguration> configurations;
    // Two variants of a game on one page share their key.
    std::set<QString> keys;
    // The order matters when a key occurs again, on another page or in another edition: the first
    // occurrence decides the game and page number, and later ones are dropped.
    for (const Ausgabe ausgabe : alleAusgaben) {
        for (const Doppelseite& seite : doppelseiten(ausgabe)) {
            for (const Uebung& uebung : seite.uebungen) {
                const QString key = flashname(uebung.leinwand, uebung.parameter);
                // insert reports in second whether the key was new.
                if (keys.insert(key).second)
                    configurations.push_back({key, gameOf(uebung, ausgabe).toString(), seite.nummer});
            }
        }
    }
    return configurations;
}

} // namespace tavin::seed
