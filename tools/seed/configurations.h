#pragma once

#include <QString>

#include <vector>

namespace tavin::seed {

struct GameConfiguration {
    /// The key that the main UI forms at the launch.
    QString flashname;
    /// One of game_name::all.
    QString game;
    /// Counted from 1.
    int doppelseite = 0;
};

/// One for each key that an icon of any edition can launch.
std::vector<GameConfiguration> gameConfigurations();

} // namespace tavin::seed
