/*
 * Paints the film at a given time, computed from the storyboard alone, so no picture depends on
 * the one before it. The background is rendered once and copied for each picture. On it come the
 * two figures and then both syllables of each word, in stage units, and last the background again
 * as a veil for fading in and out. The helpers progress and bump turn storyboard times into
 * fractions that drive the movements.
 */
#include "intro/scene.h"

#include "intro/storyboard.h"
#include "runtime/display/stage.h"
#include "runtime/text/font.h"
#include "text/farben.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavin::intro {
namespace {

// Sil's, then Ben's.
constexpr std::array feet = {QPointF(112, 566), QPointF(690, 566)};
constexpr std::array hands = {QPointF(150, 450), QPointF(650, 460)};
constexpr std::array colours = {Farben::KLATSCHSILBENBLAU, Farben::KLATSCHSILBENROT};

/// From 0 before `begin` to 1 after `duration`.
double progress(double time, double begin, double duration, QEasingCurve::Type easing = QEasingCurve::Linear)
{
    // Clamping holds the value still outside the stretch, so callers need not ask whether a
    // movement has begun or ended. From 0.15 for 0.42 s, linear progress at 0.36 is 0.5.
    return QEasingCurve(easing).valueForProgress(std::clamp((time - begin) / duration, 0.0, 1.0));
}

/// From 0 up to 1 and back to 0.
double bump(double time, double begin, double duration)
{
    return std::sin(std::numbers::pi * progress(time, begin, duration));
}

/// A thrower hops with each throw, and both jump for joy at the last word.
void paintFigure(QPainter& painter, QSvgRenderer& figure, std::size_t who, double time)
{
    // Hops and jump are added up; each is 0 outside its own time. A hop starts 0.1 s before the
    // throw: for the first word Sil is in the air from 0.05 to 0.33.
    double height = 34 * bump(time, words.back().joinedAt(), 0.42);
    for (const Word& word : words)
        height += 16 * bump(time, word.thrownAt(who) - 0.1, 0.28);
    const QSizeF size = figure.viewBoxF().size() * 1.1;
    // The feet mark the middle of the figure's lower edge. As y grows downwards, a greater height
    // moves the rectangle up.
    figure.render(&painter, QRectF(feet[who] - QPointF(size.width() / 2, size.height() + height), size));
}

void paintArc(QPainter& painter, double width, double size, double drawn, const QColor& colour)
{
    if (drawn <= 0)
        return;
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at half a turn, the arc runs from the left through the bottom to the right.
    constexpr int halfTurn = 180 * 16;
    // More than half the pen's width, so the round ends of two neighbouring arcs do not touch.
    const double inset = 0.06 * size;
    painter.setPen(QPen(colour, 0.045 * size, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(-width / 2 + inset, 0, width - 2 * inset, 0.3 * size), halfTurn,
                    static_cast<int>(halfTurn * drawn));
}

void paintSyllable(QPainter& painter, const Word& word, std::size_t who, double time)
{
    const double flown = progress(time, word.thrownAt(who), Word::flight, QEasingCurve::OutQuad);
    if (flown <= 0)
        return;
    const QFont font = schoolFont(word.size, true);
    const auto widthOf = [&](std::size_t syllable) {
        return QFontMetricsF(font).horizontalAdvance(word.syllables[syllable].toString());
    };
    const double side = who == 0 ? -1 : 1;
    // Stays 1 until the slide begins and reaches 0 when the word is joined.
    const double apart = 1 - progress(time, word.joinedAt() - Word::slide, Word::slide, QEasingCurve::InQuad);
    // Each syllable is centred on its own middle, so it moves aside by half the other's width.
    // With widths 60 and 90 the word runs from -75 to 75, and the middles lie at -45 and 30.
    const QPointF target = word.place + QPointF(side * (widthOf(1 - who) / 2 + 0.28 * word.size * apart), 0);
    // A curve on top of the straight way from hand to target, and later a small hop as the halves
    // meet.
    const double lift =
        70 * std::sin(std::numbers::pi * flown) + 0.08 * word.size * bump(time, word.joinedAt(), 0.2);
    const double scale = std::lerp(0.1, 1.0, flown);

    painter.save();
    painter.translate(hands[who] + (target - hands[who]) * flown - QPointF(0, lift));
    painter.rotate(side * 40 * (1 - flown));
    painter.scale(scale, scale);
    // As outlines, which move by less than a pixel where hinted letters would jump.
    QPainterPath letters;
    // With the default odd-even rule, overlapping outlines within the letters would leave holes.
    letters.setFillRule(Qt::WindingFill);
    letters.addText(-widthOf(who) / 2, 0, font, word.syllables[who].toString());
    painter.fillPath(letters, rgb(colours[who]));
    constexpr double arcTime = 0.16;
    // Ben's arc starts when Sil's is complete, 0.16 s after the word is joined.
    paintArc(painter, widthOf(who), word.size,
             progress(time, word.joinedAt() + arcTime * static_cast<double>(who), arcTime),
             rgb(colours[who]));
    painter.restore();
}

} // namespace

Scene::Scene(QSize pixels)
    : ground_(pixels, QImage::Format_RGB32), sil_(u":/art/engine/dialog/sil.svg"_s),
      ben_(u":/art/engine/dialog/ben.svg"_s)
{
    QPainter painter(&ground_);
    QSvgRenderer(u":/art/starter/hintergrund.svg"_s).render(&painter);
}

QImage Scene::pictureAt(double time)
{
    // A copy, since ground_ is needed unchanged for the veil and for later pictures.
    QImage picture = ground_.copy();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.save();
    painter.scale(picture.width() / stageArea.width(), picture.height() / stageArea.height());
    paintFigure(painter, sil_, 0, time);
    paintFigure(painter, ben_, 1, time);
    for (const Word& word : words) {
        paintSyllable(painter, word, 0, time);
        paintSyllable(painter, word, 1, time);
    }
    painter.restore();

    constexpr double fade = 0.2;
    // The veil goes from 1 to 0 in the first 0.2 s and back to 1 between 3.95 and 4.15 s. At 30
    // pictures a second the last one, at 4.17 s, therefore shows the background alone.
    painter.setOpacity(1 - progress(time, 0, fade) + progress(time, length - fade - 0.05, fade));
    painter.drawImage(0, 0, ground_);
    return picture;
}

} // namespace tavin::intro
