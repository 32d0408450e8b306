#pragma once

#include <QRectF>
#include <QString>

#include <array>

class QPainter;

namespace tavin {

/// Three counts as a bar. Its parts are dark, light and hatched, so they differ without their colours too.
struct ResultBar {
    /// Right at the first attempt, right at the second, and wrong.
    std::array<int, 3> counts{};
    /// In blue the parts mean read, begun and not begun.
    bool useBlueColors = false;

    template <class Row>
    static ResultBar of(const Row& row, bool useBlueColors)
    {
        return {{row.richtig1, row.richtig2, row.falsch}, useBlueColors};
    }

    QString meaning(std::size_t part) const;

    void paint(QPainter& painter, const QRectF& box) const;
    /// A sample of one part and what it means, in one line.
    void paintKey(QPainter& painter, std::size_t part, const QRectF& line, int fontSize) const;

private:
    void fill(QPainter& painter, std::size_t part, const QRectF& box) const;
};

} // namespace tavin
