/*
 * Overloads PrintTo() in the global namespace, where Qt's types live, so that GoogleTest finds it
 * through the argument's type.
 */
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

// QRectF(1, 2, 10, 20) reads (1, 2, 10 x 20).
inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}
