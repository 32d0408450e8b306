#pragma once

#include "teacher/printing/print_layout.h"
#include "teacher/results/grid_column.h"

namespace tavin {

/// The results grid on paper, with its header on every sheet.
class GridPrintLayout : public PrintLayout {
public:
    /// The columns and rows are those of the grid on the screen, and must outlive the page.
    GridPrintLayout(QSizeF size, std::span<const GridColumn> columns, std::span<const GridRow> rows);

    bool validNextPage() const override { return rows_.size() > rowsPerPage(); }
    void nextPage() override { rows_ = rows_.subspan(rowsPerPage()); }

protected:
    void paintBody(QPainter& painter) const override;

private:
    std::size_t rowsPerPage() const;
    void paintKey(QPainter& painter) const;

    std::span<const GridColumn> columns_;
    /// From the first row of this sheet on.
    std::span<const GridRow> rows_;
};

} // namespace tavin
