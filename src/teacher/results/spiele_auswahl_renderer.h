#pragma once

#include "teacher/results/game.h"

#include <QRect>

class QPainter;

namespace tavin {

enum class TileState { Normal, Hovered, Selected };

/// Paints one tile of the game list.
using TileRenderer = void (*)(QPainter& painter, const QRect& tile, const Game& game, TileState state);

/// Title, picture, the three counts and their bar. The picture glows under the pointer.
void SpieleAuswahlRenderer(QPainter& painter, const QRect& tile, const Game& game, TileState state);

/// Nothing but a faint background, and that only under the pointer or when selected.
void SpieleAuswahlPlatzhalterRenderer(QPainter& painter, const QRect& tile, const Game&, TileState state);

TileRenderer getItemRenderer(const Game& game);

} // namespace tavin
