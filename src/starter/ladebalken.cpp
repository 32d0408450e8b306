/*
 * Paints a loading bar into its clip, redrawing borders, background and loaded part from scratch
 * on each change of frame or style.
 */
#include "starter/ladebalken.h"

namespace tavin {

Ladebalken::Ladebalken()
{
    clip_->setName("ladezustand");
    clip_->on(event::frameChanged, this, &Ladebalken::draw);
    // Without this the clip would stay empty until its first frame change.
    draw();
}

void Ladebalken::setStil(const Stil& stil)
{
    stil_ = stil;
    draw();
}

void Ladebalken::draw()
{
    const auto& [links, oben, rechts, unten] = stil_.raender;
    const QRectF outer(stil_.position.x, stil_.position.y, stil_.breite, stil_.hoehe);
    const QRectF inner = outer.adjusted(links.breite, oben.breite, -rechts.breite, -unten.breite);

    // Frame 1 gives 0 and frame 101 gives 1. At frame 26 the default bar, 598 wide inside its
    // borders, is filled for 149.5.
    const double share = (clip_->currentFrame() - 1) / 100.0;
    // setWidth() keeps the left edge and setTop() the bottom edge, so the filling grows from
    // there.
    QRectF loaded = inner;
    if (stil_.richtung == Richtung::Links)
        loaded.setWidth(share * inner.width());
    else
        loaded.setTop(inner.bottom() - share * inner.height());

    Graphics& graphics = clip_->graphics();
    const auto fill = [&graphics](const QRectF& rect, const auto& style) {
        if (!rect.isEmpty())
            graphics.drawRect(rect, rgb(style.farbe, style.alpha));
    };
    graphics.clear();
    // Each border takes one corner, so that no translucent colour lies on another.
    fill({QPointF(inner.left(), outer.top()), QPointF(outer.right(), inner.top())}, oben);
    fill({outer.topLeft(), inner.bottomLeft()}, links);
    fill({QPointF(outer.left(), inner.bottom()), QPointF(inner.right(), outer.bottom())}, unten);
    fill({inner.topRight(), outer.bottomRight()}, rechts);
    fill(inner, stil_.fuellungen.aus);
    fill(loaded, stil_.fuellungen.an);
}

} // namespace tavin
