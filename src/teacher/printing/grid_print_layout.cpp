/*
 * Prints a span of grid rows as a table: the headers, the rows that fit, and a key if a column has
 * result bars. Painting and nextPage() both go by rowsPerPage(), so no row is skipped or printed
 * twice. The painter moves down after each row, which lets every row draw at a y of 0.
 */
#include "teacher/printing/grid_print_layout.h"

#include "teacher/results/header_renderer.h"
#include "teacher/results/result_bar.h"

#include <QPainter>

namespace tavin {

namespace {

constexpr int fontSize = 8;
constexpr double rowHeight = 22;
/// The header, and the key to the bars.
constexpr int otherRows = 2;

} // namespace

GridPrintLayout::GridPrintLayout(QSizeF size, std::span<const GridColumn> columns,
                                 std::span<const GridRow> rows)
    : PrintLayout(size), columns_(columns), rows_(rows)
{
}

std::size_t GridPrintLayout::rowsPerPage() const
{
    // A body 500 high has room for 22 rows of 22, and two are set aside, which leaves 20. The
    // minimum of one makes sure that nextPage() moves on even on very low paper.
    return std::max(static_cast<int>(bodySize().height() / rowHeight) - otherRows, 1);
}

void GridPrintLayout::paintBody(QPainter& painter) const
{
    const std::vector<int> widths = columnWidths(columns_, static_cast<int>(bodySize().width()));
    const auto paintRow = [&](const auto& paintCell) {
        double left = 0;
        // The step adds the width of the column just painted, then goes to the next.
        for (std::size_t index = 0; index < columns_.size(); left += widths[index++])
            paintCell(columns_[index], QRectF(left, 0, widths[index], rowHeight));
        painter.translate(0, rowHeight);
    };

    paintRow([&](const GridColumn& column, const QRectF& cell) {
        CustomHeaderRenderer.paint(painter, cell, column.headerText, fontSize, std::nullopt);
    });
    // The values stand beneath their titles.
    const double indent = CustomHeaderRenderer.textInset - standardHeaderRenderer.textInset;
    // The last sheet may have fewer rows than fit, and first() must not be asked for more than
    // there are.
    for (const GridRow& row : rows_.first(std::min(rows_.size(), rowsPerPage()))) {
        paintRow([&](const GridColumn& column, const QRectF& cell) {
            column.paintCell(painter, cell.adjusted(indent, 0, 0, 0), row, fontSize);
        });
        // The painter already stands below the row, so -0.5 puts the line on the row's lower edge.
        painter.fillRect(QRectF(0, -0.5, bodySize().width(), 0.5), theme::frame);
    }
    paintKey(painter);
}

void GridPrintLayout::paintKey(QPainter& painter) const
{
    if (rows_.empty() || std::ranges::none_of(columns_, &GridColumn::hasResultBar))
        return;
    // The first row on the sheet sets the key's colours. The check above guarantees that there is
    // one.
    const ResultBar bar{.useBlueColors = rows_.front().useBlueColors};
    QRectF line(CustomHeaderRenderer.textInset, 0, 84, rowHeight);
    for (std::size_t part = 0; part < bar.counts.size(); ++part, line.translate(line.width(), 0))
        bar.paintKey(painter, part, line, fontSize);
}

} // namespace tavin
