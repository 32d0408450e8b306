#pragma once

#include "teacher/results/game.h"

#include <QRectF>

#include <functional>
#include <span>

class QPainter;

namespace tavin {

/// A stored result as the grid shows it: `kapname` holds the chapter's display name.
struct GridRow : ResultRow {
    bool useBlueColors = false;
};

/// Which field a column shows, under which title, at which position.
struct ColumnEntry {
    std::string attr;
    QString header;
    int colindex = 0;
};

/// One column of the grid, on the screen and on paper.
struct GridColumn {
    std::string dataField;
    QString headerText;
    /// Columns without a width share what the others leave.
    std::optional<int> width;
    std::function<QString(const GridRow&)> label = [](const GridRow&) { return QString(); };
    std::function<bool(const GridRow&, const GridRow&)> less = [](auto&, auto&) { return false; };
    /// Whether a bar of the row's counts stands beside the label.
    bool hasResultBar = false;

    void paintCell(QPainter& painter, const QRectF& cell, const GridRow& row, int fontSize) const;
};

/// The columns in the order of their positions. `allChapters` must outlive them.
std::vector<GridColumn> buildColumns(std::vector<ColumnEntry> entries, std::span<const Chapter> allChapters);

/// The widths of the columns in a grid `total` wide.
std::vector<int> columnWidths(std::span<const GridColumn> columns, int total);

/// Orders by the share right at the first attempt, then at the second. Rows that count nothing come first.
std::partial_ordering sortOnResult(const ResultRow& a, const ResultRow& b);

} // namespace tavin
