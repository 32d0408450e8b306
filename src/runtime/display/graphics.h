#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <vector>

namespace tavin {

class DisplayObject;

/// The colour 0xRRGGBB.
inline QColor rgb(std::uint32_t colour, double alpha = 1)
{
    QColor result = QColor::fromRgb(colour);
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

/// The drawing layer of a shape or container: figures in the order they were drawn.
/// A filled figure takes the pointer whatever its alpha. A pen of width 0 draws a hairline.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    void drawRect(const QRectF& rect, const QBrush& fill, const QPen& line = Qt::NoPen);
    void drawRoundedRect(const QRectF& rect, double radius, const QBrush& fill, const QPen& line = Qt::NoPen);
    void drawEllipse(const QRectF& rect, const QBrush& fill, const QPen& line = Qt::NoPen);
    void drawLine(QPointF from, QPointF to, const QPen& line);
    void drawPath(const QPainterPath& path, const QBrush& fill, const QPen& line = Qt::NoPen);

    bool isEmpty() const { return figures_.empty(); }
    /// Includes the width of the lines.
    QRectF bounds() const { return bounds_; }
    bool contains(QPointF point) const;
    /// The filled area.
    QPainterPath area() const;
    void paint(QPainter& painter) const;

private:
    struct Figure {
        QPainterPath path;
        QBrush fill;
        QPen line;
        bool isPlainRect = false;
    };

    void add(Figure figure);

    DisplayObject& owner_;
    std::vector<Figure> figures_;
    QRectF bounds_;
};

} // namespace tavin
