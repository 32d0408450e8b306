#pragma once

#include "teacher/results/grid_column.h"

#include <QAbstractTableModel>

namespace tavin {

/// The columns and rows of the results grid.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<GridColumn>& columns() const { return columns_; }
    void setColumns(std::vector<GridColumn> columns);

    /// In the order in which they are shown.
    const std::vector<GridRow>& rows() const { return rows_; }
    void setRows(std::vector<GridRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Rows that compare equal keep their order, and the selection stays on its row.
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<GridColumn> columns_;
    std::vector<GridRow> rows_;
};

} // namespace tavin
