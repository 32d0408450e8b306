#pragma once

#include "teacher/look/theme.h"

#include <optional>

namespace tavin {

/// Paints the header cells of a grid.
struct HeaderRenderer {
    double textInset = 8;
    QColor separatorColor = theme::frame;
    bool showsSortArrow = true;

    /// `sorted` is set for the column that the rows are sorted by.
    void paint(QPainter& painter, const QRectF& cell, const QString& text, int fontSize,
               std::optional<Qt::SortOrder> sorted) const;
};

inline constexpr HeaderRenderer standardHeaderRenderer;

/// For paper, where a sort arrow would invite a click in vain.
inline constexpr HeaderRenderer CustomHeaderRenderer{.textInset = standardHeaderRenderer.textInset + 10,
                                                     .separatorColor = {0xFF, 0xFF, 0xFF},
                                                     .showsSortArrow = false};

} // namespace tavin
