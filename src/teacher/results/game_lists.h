#pragma once

#include "teacher/results/game.h"

namespace tavin {

/// The title of every reading-text tile. A run of such a game has no details.
inline constexpr QStringView readingTitle = u"Lesetext";

/// The tiles and chapters of each edition. Every game list is filled up to the last row of a page.
struct GameLists {
    GameLists();

    /// An empty or unknown name gives allGames, or allChapters.
    std::vector<Game>& games(const QString& name);
    const std::vector<Chapter>& chapters(const QString& name) const;

    std::vector<Game> allGames;
    std::vector<Game> allGames_nofoerder;
    std::vector<Game> allGames_2015_nofoerder;
    std::vector<Chapter> allChapters;
    std::vector<Chapter> allChapters_2015;
};

} // namespace tavin
