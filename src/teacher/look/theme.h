#pragma once

#include "text/literals.h"

#include <QColor>
#include <QWidget>

class QLabel;

/// The colours and small pieces that all of the teacher's views share.
namespace tavin::theme {

inline constexpr QColor frame{0xBC, 0xDC, 0xF5};
inline constexpr QColor sky{0xDD, 0xF0, 0xFC};
inline constexpr QColor paper{0xFF, 0xFD, 0xF6};
inline constexpr QColor stripe{0xF2, 0xF7, 0xFA};
inline constexpr QColor outline{0x50, 0x91, 0xBA};
inline constexpr QColor ink{0x3B, 0x3A, 0x4A};
inline constexpr QColor softInk{0x62, 0x65, 0x78};
inline constexpr QColor sun{0xFF, 0xD4, 0x5E};
inline constexpr QColor hovered{0xFF, 0xF7, 0xDC};
inline constexpr QColor selected{0xFF, 0xEF, 0xBE};
inline constexpr QColor teal{0x23, 0x84, 0x7B};
inline constexpr QColor error{0xB8, 0x32, 0x1C};

inline constexpr QSize viewSize{800, 600};

/// Dresses Qt's own scroll bars, inputs and sliders.
QString styleSheet();

/// Paints the compiled-in picture art/<name>.svg over the whole of `box`.
void paintPicture(QPainter& painter, const QString& name, const QRectF& box);

/// A rounded sheet of paper with a border.
void paintCard(QPainter& painter, const QRectF& box, const QColor& fill = paper,
               const QColor& border = frame);

/// One line of plain text, shortened with an ellipsis if it does not fit.
void paintLine(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
               const QColor& colour = ink, Qt::Alignment alignment = Qt::AlignLeft);

/// Like paintLine(), for a line with a name in it: it first gets smaller, by up to a third.
void paintHeading(QPainter& painter, const QRectF& box, const QString& text, QFont font);

/// A label for plain text that wraps. It belongs to `parent`.
QLabel* addLabel(QWidget& parent, const QRect& box, int fontSize, const QString& text = {});

} // namespace tavin::theme

namespace tavin {

/// A view as large as the stage, on the background picture.
class View : public QWidget {
public:
    explicit View(QWidget& parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

/// A container on a sheet of paper.
class Card : public QWidget {
public:
    explicit Card(QWidget& parent) : QWidget(&parent) {}

protected:
    void paintEvent(QPaintEvent*) override;
};

/// One bold line, which may hold a name of any length and any characters.
class Heading : public QWidget {
public:
    Heading(QWidget& parent, const QRect& box, int fontSize, const QString& text = {});

    const QString& text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
};

} // namespace tavin
