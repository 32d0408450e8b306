#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;

namespace tavin {

/// The artwork, bottom first, of the tile picture that a Game's `icon` names. Empty for any other name.
QStringList getItemAt(const QString& icon);

void paintTilePicture(QPainter& painter, const QString& icon, const QRectF& box);

} // namespace tavin
