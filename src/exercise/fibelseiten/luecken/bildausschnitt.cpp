#include "exercise/fibelseiten/luecken/bildausschnitt.h"

#include "runtime/display/graphics.h"

#include <QPainter>

namespace tavin {
namespace {

/// Glaring on purpose: it shows a chapter's author a gap mark that reaches beyond the picture.
constexpr std::uint32_t grundfarbe = 0x00FF00;

} // namespace

Bildausschnitt::Bildausschnitt(std::shared_ptr<DisplayObject> quelle, const QRectF& bereich, double radius)
    : quelle_(std::move(quelle)), bereich_(bereich), radius_(radius)
{
}

void Bildausschnitt::paint(QPainter& painter)
{
    QPainterPath umriss;
    umriss.addRoundedRect(localBounds(), radius_, radius_);
    painter.setClipPath(umriss, Qt::IntersectClip);
    painter.fillRect(localBounds(), rgb(grundfarbe));
    painter.translate(-bereich_.topLeft());
    quelle_->render(painter);
}

} // namespace tavin
