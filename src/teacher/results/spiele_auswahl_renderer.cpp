/*
 * Paints the tiles of the game list, with one function for games and one for placeholders, between
 * which getItemRenderer() chooses. A game's tile is built from the back to the front: card, glow,
 * picture, title, and then the counts with their bar.
 */
#include "teacher/results/spiele_auswahl_renderer.h"

#include "runtime/text/font.h"
#include "teacher/look/theme.h"
#include "teacher/results/result_bar.h"
#include "teacher/results/tile_pictures.h"

#include <QPainter>

namespace tavin {

namespace {

// Within a tile.
constexpr QRectF titleBox{14, 5, 222, 26};
constexpr QRectF pictureBox{14, 35, 78, 78};
constexpr QRectF firstCountLine{102, 34, 134, 20};
constexpr QRectF barBox{102, 101, 134, 11};

void paintBackground(QPainter& painter, const QRect& tile, TileState state)
{
    // A selected tile has the fill of a hovered one but keeps the plain frame.
    theme::paintCard(painter, tile, state == TileState::Normal ? theme::paper : theme::hovered,
                     state == TileState::Hovered ? theme::outline : theme::frame);
}

void paintGlow(QPainter& painter)
{
    // About 50, where the picture reaches 39 from its centre, so the glow shows around it.
    const double radius = pictureBox.width() * 0.64;
    // The same colour without opacity, so the glow fades out without changing its hue.
    QColor clear = theme::sun;
    clear.setAlpha(0);
    QRadialGradient glow(pictureBox.center(), radius);
    glow.setStops({{0.55, theme::sun}, {1, clear}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(pictureBox.center(), radius, radius);
}

void paintCounts(QPainter& painter, const ResultBar& bar)
{
    // The three lines start at 34, 54 and 74 and end at 94, just above the bar at 101.
    QRectF line = firstCountLine;
    for (std::size_t part = 0; part < bar.counts.size(); ++part) {
        const int count = bar.counts[part];
        bar.paintKey(painter, part, line, 12);
        theme::paintLine(painter, line, QString::number(count), schoolFont(14, count != 0),
                         count != 0 ? theme::ink : theme::softInk, Qt::AlignRight);
        line.translate(0, line.height());
    }
    bar.paint(painter, barBox);
}

} // namespace

void SpieleAuswahlRenderer(QPainter& painter, const QRect& tile, const Game& game, TileState state)
{
    paintBackground(painter, tile, state);
    // The background is placed by the tile's own rectangle, while the boxes above count from its
    // corner. The shift is still on the painter when this returns.
    painter.translate(tile.topLeft());
    if (state == TileState::Hovered)
        paintGlow(painter);
    paintTilePicture(painter, game.icon, pictureBox);
    theme::paintLine(painter, titleBox, game.toolTip, schoolFont(16, true));
    paintCounts(painter, ResultBar::of(game.results, game.useBlueColors));
}

void SpieleAuswahlPlatzhalterRenderer(QPainter& painter, const QRect& tile, const Game&, TileState state)
{
    if (state == TileState::Normal)
        return;
    // Applies to what is painted afterwards too, until the caller restores the painter.
    painter.setOpacity(0.3);
    paintBackground(painter, tile, state);
}

TileRenderer getItemRenderer(const Game& game)
{
    return game.isPlaceholder ? SpieleAuswahlPlatzhalterRenderer : SpieleAuswahlRenderer;
}

} // namespace tavin
